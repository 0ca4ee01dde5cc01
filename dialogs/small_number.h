#pragma once
// The reader of one value from 0 to 10, for a scoring weight or a new count.

#include <cstdint>

#include "dialogs/prompt.h"

// The refusal of a value that is not accepted, always at column 2 of row 24, wherever
// the field is; the pool's size questions give the same one.
inline constexpr Refusal kInappropriateValue{kMessageColumn, kPanelMessageRow,
                                             "Inappropriate Value.  Hit any key and enter again."};

// Reads at the field's place (two characters, yellow on blue) until 0 to 10 is typed;
// an empty field gives 0. The caller writes the prompt.
int16_t ReadSmallNumber(int column, int row);
