/*
 * Text goes through stdio's buffer, so a failed write may show only at a flush.
 */
#include "cli/standard_output.h"

#include <unistd.h>

#include <cstdio>

bool StandardOutputIsATerminal() { return isatty(STDOUT_FILENO) == 1; }

void Say(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }
