/*
 * Asks about descriptor 1 itself at each call; a closed one counts as no terminal.
 */
#include "ui/standard_output.h"

#include <unistd.h>

bool StandardOutputIsATerminal() { return isatty(STDOUT_FILENO) == 1; }
