#pragma once
// Writes the standings a command line asks for.

#include "cli/command_shell.h"
#include "standings/command_line.h"

// Reads the pool in the current directory (the pool's) without writing anything there, then
// writes the standings to standard output, or one line about what went wrong to
// standard error. The exit status: 0 written; 1 no usable pool, or the standings could
// not be written; 2 no person of the name --person gives.
int WriteStandings(const StandingsRequest& request);

// The start of every line the command writes to standard error.
inline constexpr char kCommandName[] = "pucktally-standings";

enum ExitStatus {
  kWritten = kCommandDone,
  kNoUsablePool = kCommandFailed,     // also: the standings could not be written
  kBadCommandLine = kCommandRefused,  // also: no person of the name --person gives
};
