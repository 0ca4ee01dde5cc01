#pragma once
// What a companion command writes to standard output: to a terminal, where a person
// reads it in 80 columns, or to a file or a pipe, which a script may read.

#include <string_view>

bool StandardOutputIsATerminal();

// Writes the text to standard output; the shell checks at the end of the run that
// everything written there was taken (CheckedOutput).
void Say(std::string_view text);
