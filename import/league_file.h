#pragma once
// A league statistics file as the import reads it: the league statistics service's
// summaries as JSON, or a spreadsheet's CSV with a header row, told apart by their
// content, never by the file's name.

#include <string>
#include <string_view>
#include <vector>

#include "import/league_rows.h"

struct LeagueFileReading {
  LeagueFile file;
  // Why the file cannot be used, one line that names where ("line 12: ...",
  // "data[11].goals: ...") for the caller to put after the file's name; empty when read.
  std::string refusal;
};

// The rows of the file's bytes. extraColumns names spreadsheet columns beyond the known
// headers; the summaries' fields are the service's own, so JSON takes none.
LeagueFileReading ReadLeagueFile(std::string_view bytes,
                                 const std::vector<NamedColumn>& extraColumns);
