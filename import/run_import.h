#pragma once
// Carries out what a command line of pucktally-import asks for.

#include "cli/command_shell.h"
#include "import/command_line.h"

inline constexpr char kImportCommandName[] = "pucktally-import";

enum ImportExit {
  kImportDone = kCommandDone,  // saved, or nothing changes (or a dry run)
  // A missing, damaged or busy pool, a file that cannot be read, a failed save.
  kImportFailed = kCommandFailed,
  // A bad command line, files or an aliases file whose content cannot be used.
  kImportRefused = kCommandRefused,
};

// In the pool's directory: writes the plan, then saves it unless it is a dry run or
// changes nothing; or one line about why it is refused, having saved nothing. Returns the
// exit status.
int RunImport(const ImportRequest& request);
