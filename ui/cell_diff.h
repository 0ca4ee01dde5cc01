#pragma once
// What a paint sends: the places where the screen differs from what the
// terminal shows, each cell as the terminal can show it, and the bytes that
// leave the last screen on the terminal's normal screen. Plain functions of
// the screens, so they are checked without a terminal.

#include <string>
#include <vector>

#include "ui/cells.h"
#include "ui/colours.h"

struct Place {
  int column;
  int row;
  bool operator==(const Place&) const = default;
};

// Every place whose cell differs from the one shown, row by row; every place
// when shown is null, as nothing the terminal shows is known.
std::vector<Place> ChangedPlaces(const ScreenBuffer& screen, const ScreenBuffer* shown);

// Whether the cursor's place or shape differs from the one shown.
bool CursorChanged(const ScreenBuffer& screen, const ScreenBuffer& shown);

// A cell as the terminal shows it: the character (a Unicode code point where
// the terminal takes UTF-8, else an ASCII stand-in) and its colours.
struct ShownCell {
  char32_t character;
  TerminalColour colour;
  bool operator==(const ShownCell&) const = default;
};
ShownCell ShowCell(const Cell& cell, int terminalColours, bool unicode);

// The screen painted from the top-left of a window of columns x rows (only the
// part that fits), then the cursor shown at the screen's cursor place: what
// stays on the display once the run has ended. Written without curses.
std::string NormalScreenBytes(const ScreenBuffer& screen, int columns, int rows,
                              int terminalColours, bool unicode);
