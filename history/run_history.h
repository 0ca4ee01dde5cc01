#pragma once
// Carries out what a command line of pucktally-history asks for.

#include "cli/command_shell.h"
#include "history/command_line.h"

// In the pool's directory: writes what was asked to standard output, or one line about
// why it is refused to standard error, having touched nothing. Returns the exit status.
int RunHistory(const HistoryRequest& request);

inline constexpr char kHistoryCommandName[] = "pucktally-history";

enum HistoryExit {
  kHistoryDone = kCommandDone,
  kHistoryNoUsablePool =
      kCommandFailed,  // missing or damaged pool or generation, a busy lock, a failed save
  kHistoryBadWords =
      kCommandRefused,  // bad command line, unknown generation, player, team or category
};
