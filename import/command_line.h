#pragma once
// The command line of pucktally-import: the league's statistics files, the baselines taken
// off them, the spreadsheet columns named beyond the readers' own, the aliases file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "import/league_rows.h"

// A file named on the command line: as it was given, which is how the plan and the note
// name it (sha256sum names a file so too), and where it is opened. The command works in the
// pool's directory (-C), so a relative name is taken from the directory it was started in.
struct GivenFile {
  std::string name;
  std::string path;
  bool operator==(const GivenFile&) const = default;
};

struct ImportRequest {
  std::vector<GivenFile> files;  // FILE...: the league's totals
  std::vector<GivenFile> since;  // --since: the totals of a baseline, taken off
  std::vector<NamedColumn> columns;
  std::optional<GivenFile> aliases;  // none: aliases.txt in the pool's directory when there
  bool dryRun = false;
};

// Its options beside every command's; its other words are the FILEs, one at least.
extern const CommandGrammar<ImportRequest> kImportGrammar;

// What --help writes.
extern const std::string_view kImportUsageText;
