/*
 * Checks how two screen buffers are compared and how cells turn into terminal output: which places
 * differ, whether the cursor differs, what a cell looks like for a given colour count and
 * character set, and the exact bytes that leave a screen behind. The tests work on local values,
 * so no backend or shared screen takes part.
 */
#include "ui/cell_diff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ScreenBuffer ScreenWith(int column, int row, uint8_t glyph, uint8_t attribute) {
  ScreenBuffer screen;
  screen.At(column, row) = Cell{glyph, attribute, false};
  return screen;
}

TEST(CellDiffTest, FindsTheCellsThatDifferRowByRow) {
  const ScreenBuffer shown;
  ScreenBuffer screen;
  EXPECT_TRUE(ChangedPlaces(screen, &shown).empty());
  screen.At(80, 1).glyph = 'x';
  screen.At(1, 2).attribute = MakeAttribute(14, 4);
  screen.At(40, 25).consoleColours = false;
  // Row 1 comes before row 2 whatever the column, so {80, 1} precedes {1, 2}. Glyph, attribute and
  // consoleColours are changed in one cell each to show that any of them counts as a difference.
  EXPECT_EQ(ChangedPlaces(screen, &shown), (std::vector<Place>{{80, 1}, {1, 2}, {40, 25}}));
}

TEST(CellDiffTest, SendsEveryCellWhenWhatIsShownIsNotKnown) {
  const std::vector<Place> places = ChangedPlaces(ScreenBuffer{}, nullptr);
  ASSERT_EQ(places.size(), static_cast<size_t>(kScreenColumns * kScreenRows));
  EXPECT_EQ(places.front(), (Place{1, 1}));
  // Places count from 1 and the vector from 0, so index 80 is the first place of row 2.
  EXPECT_EQ(places[kScreenColumns], (Place{1, 2}));
  EXPECT_EQ(places.back(), (Place{kScreenColumns, kScreenRows}));
}

TEST(CellDiffTest, TellsACursorMovedOrReshaped) {
  const ScreenBuffer shown;
  ScreenBuffer screen;
  EXPECT_FALSE(CursorChanged(screen, shown));
  screen.cursorColumn = 2;
  EXPECT_TRUE(CursorChanged(screen, shown));
  screen = shown;
  screen.cursorRow = 25;
  EXPECT_TRUE(CursorChanged(screen, shown));
  screen = shown;
  screen.cursorShape = CursorShape::Hidden;
  EXPECT_TRUE(CursorChanged(screen, shown));
}

TEST(CellDiffTest, ShowsACellAsTheTerminalCan) {
  const Cell frame{201, MakeAttribute(11, 1), false};
  EXPECT_EQ(ShowCell(frame, 256, true), (ShownCell{U'\u2554', MapAttribute(frame.attribute, 256)}));
  EXPECT_EQ(ShowCell(frame, 8, false), (ShownCell{U'+', MapAttribute(frame.attribute, 8)}));
  const Cell console{'A', MakeAttribute(14, 4), true};  // the terminal's own colours
  EXPECT_EQ(ShowCell(console, 256, true), (ShownCell{U'A', kConsoleColour}));
}

TEST(CellDiffTest, LeavesTheLastScreenOnTheNormalScreenCutToTheWindow) {
  ScreenBuffer screen = ScreenWith(2, 1, 'G', MakeAttribute(14, 4));
  screen.cursorColumn = 80;
  screen.cursorRow = 25;
  // The window has 3 columns and 2 rows, so the cursor at 80, 25 is held to column 3 of row 2.
  const std::string bytes = NormalScreenBytes(screen, 3, 2, 16, true);
  EXPECT_EQ(bytes,
            "\033[0m\033[H\033[2J"
            "\033[1;1H\033[0m \033[0;93;41mG\033[0m "
            "\033[2;1H\033[0m   "
            "\033[0m\033[2;3H\033[?25h");
}

}  // namespace
