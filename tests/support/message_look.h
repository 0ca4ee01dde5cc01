#pragma once
// The look of a one-line message on row 24 or 25: its text from its column, every cell
// in its colours, and where a test says so the cells it stands between. A failure
// prints the expected and the shown cells as three lines each: glyphs, foreground and
// background colour numbers (one hex digit per cell, as in screen_picture.h).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "ui/cells.h"
#include "ui/palette.h"

// A stretch of cells: code page 437 glyphs and, cell by cell, their colours.
struct CellsLook {
  std::string glyphs;
  std::string foregrounds;
  std::string backgrounds;
  bool operator==(const CellsLook&) const = default;
  CellsLook operator+(const CellsLook& after) const;
};
void PrintTo(const CellsLook& look, std::ostream* out);

// The text's glyphs, every one in those colours.
CellsLook Cells(std::string_view text, Colours colours);
// Columns from..to of a row as the screen shows them.
CellsLook LookOf(const ScreenBuffer& screen, int row, int from, int to);

struct Message {
  int row;
  int column;
  std::string_view text;
  Colours colours;
};

// What messages most often stand between: a blank of an operation's panel (light cyan on
// blue), a side of its frame, and the shade of the main menu's backdrop.
inline const CellsLook kPanelBlank = Cells(" ", {11, 1});
inline const CellsLook kPanelSide = Cells("\xBA", {11, 1});
inline const CellsLook kBackdropCell = Cells("\xB1", {15, 1});

// Success when the screen shows the message, with `before` just left of it and `after`
// just right of it (both empty unless the test states its surroundings).
::testing::AssertionResult ShowsMessage(const ScreenBuffer& screen, const Message& message,
                                        const CellsLook& before = {}, const CellsLook& after = {});
