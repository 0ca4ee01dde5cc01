#pragma once
// The key sequences of the terminal's own description (its terminfo key_*
// strings), which hold in keypad-transmit mode, the mode the session puts the
// terminal in. Read once curses has the terminal's description.

#include "ui/key_decoder.h"

void AddDescribedKeys(KeyDecoder& decoder);
