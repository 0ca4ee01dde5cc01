#pragma once
// The reader of one value from 0 to 10, for a scoring weight or a new count.

#include <cstdint>

// Reads at the field's place (two characters, yellow on blue) until 0 to 10 is typed;
// an empty field gives 0. The caller writes the prompt.
int16_t ReadSmallNumber(int column, int row);
