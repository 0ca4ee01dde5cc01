/*
 * Exercises the drawing, console and keyboard functions on the global screen and the scripted
 * backend that the fixture sets up. Drawing calls change the screen directly and are read back
 * from its cells, while console calls also move the cursor and scroll. Keys and idle steps are
 * queued before the call that uses them, since nothing adds more while it waits, and pauses are
 * measured on the backend's own clock.
 */
#include "tests/support/toolkit_fixture.h"

namespace {

class DrawingTest : public ToolkitTest {};

TEST_F(DrawingTest, WriteAtPlacesTextInColoursAndCutsItAtColumn80) {
  TheScreen().cursorColumn = 5;
  // Seven letters from column 76 would reach column 82, so f and g are dropped instead of wrapping
  // to row 4.
  WriteAt(76, 3, 14, 4, "abcdefg");
  EXPECT_EQ(Row(3, 75, 80), " abcde");
  EXPECT_EQ(Row(4, 1, 2), "  ");
  EXPECT_EQ(Fg(76, 3), 14);
  EXPECT_EQ(Bg(80, 3), 4);
  EXPECT_FALSE(TheScreen().At(76, 3).consoleColours);
  EXPECT_EQ(TheScreen().cursorColumn, 5);
}

TEST_F(DrawingTest, WriteCentredStartsAtFortyLessHalfTheLength) {
  // Half the length is rounded down: 17 / 2 = 8 gives 40 - 8 = 32, and 11 / 2 = 5 gives 35.
  WriteCentred(8, 4, 7, "P U C K T A L L Y");  // 17 long: column 32
  EXPECT_EQ(Row(8, 31, 49), " P U C K T A L L Y ");
  WriteCentred(10, 4, 7, "Version 2.0");  // 11 long: column 35
  EXPECT_EQ(Row(10, 35, 45), "Version 2.0");
  EXPECT_EQ(Glyph(34, 10), ' ');
  WriteCentred(12, 4, 7, "abcd");  // 4 long: column 38
  EXPECT_EQ(Row(12, 38, 41), "abcd");
}

TEST_F(DrawingTest, ClearAndFillStayInsideTheScreen) {
  FillArea(70, 24, 90, 30, 15, 1, 177);
  EXPECT_EQ(Glyph(70, 24), 177);
  EXPECT_EQ(Glyph(80, 25), 177);
  EXPECT_EQ(Glyph(69, 24), ' ');
  ClearArea(75, 25, 85, 25, 15, 2);
  // Column 74 still holds glyph 177, \xB1, from the fill, because the clearing starts at column
  // 75.
  EXPECT_EQ(Row(25, 74, 80), "\xB1      ");
  EXPECT_EQ(Bg(80, 25), 2);
}

TEST_F(DrawingTest, BackgroundsEightToFifteenAreKeptInTheAttribute) {
  WriteAt(1, 1, 15, 12, "b");
  EXPECT_EQ(TheScreen().At(1, 1).attribute, 15 + 16 * 12);
}

TEST_F(DrawingTest, ConsoleWritesInTheTerminalsColoursWrapsAndScrolls) {
  FillArea(1, 1, 80, 25, 15, 1, 177);
  ClearConsole();
  EXPECT_TRUE(TheScreen().At(40, 12).consoleColours);
  EXPECT_EQ(Glyph(40, 12), ' ');
  WriteConsole("first");
  EndConsoleLine();
  // The 85 characters fill row 2 and put five on row 3, which leaves the cursor at column 6.
  WriteConsole(std::string(85, 'x'));
  EXPECT_EQ(Row(1, 1, 5), "first");
  EXPECT_EQ(Row(3, 1, 6), "xxxxx ");
  EXPECT_EQ(TheScreen().cursorColumn, 6);
  EXPECT_EQ(TheScreen().cursorRow, 3);
  PlaceConsoleCursor(1, 25);
  WriteConsole("last");
  // Ending a line on row 25 scrolls the screen up by one: "last" moves to row 24, the x's of row 2
  // move to row 1, and the cursor stays on row 25.
  EndConsoleLine();
  EXPECT_EQ(Row(24, 1, 4), "last");
  EXPECT_EQ(Row(1, 1, 5), std::string(80, 'x').substr(0, 5));
  EXPECT_EQ(TheScreen().cursorRow, 25);
  EXPECT_TRUE(TheScreen().At(1, 24).consoleColours);
}

// Counts the changes to the screen that the toolkit reports.
class ChangeCounter : public HeadlessBackend {
 public:
  void ScreenChanged() override { ++changes; }
  int changes = 0;
};

TEST_F(DrawingTest, AConsoleLineIsPlaceWriteAndEndAsOneChange) {
  FillArea(1, 1, 80, 25, 15, 1, 177);
  PlaceConsoleCursor(2, 18);
  WriteConsole("Sorting 12");
  EndConsoleLine();
  // A copy is needed, since the same global screen is filled and written again below.
  const ScreenBuffer stepByStep = TheScreen();
  FillArea(1, 1, 80, 25, 15, 1, 177);
  ChangeCounter counter;
  // Takes over from the fixture's backend only after the fill, so the count covers the single call
  // that follows.
  ScopedBackend counted(counter);
  WriteConsoleLine(2, 18, "Sorting 12");
  EXPECT_TRUE(TheScreen() == stepByStep);
  EXPECT_EQ(counter.changes, 1);
  EXPECT_EQ(TheScreen().cursorColumn, 1);
  EXPECT_EQ(TheScreen().cursorRow, 19);
}

class KeyboardTest : public ToolkitTest {};

TEST_F(KeyboardTest, PauseOrKeyRunsItsFullTimeWithoutAKey) {
  PauseOrKey(30000);
  EXPECT_EQ(backend.NowMs(), 30000);
}

TEST_F(KeyboardTest, PauseOrKeyEndsAtAKeyAndConsumesIt) {
  backend.AddIdle(1250);
  backend.AddKeys({'q', 'r'});
  PauseOrKey(30000);
  EXPECT_EQ(backend.NowMs(), 1250);
  EXPECT_EQ(backend.KeysLeft(), 1u);
  EXPECT_EQ(GetKey(), 'r');
}

TEST_F(KeyboardTest, PauseOrKeyIsNotEndedByMouseMotion) {
  backend.AddKeys({kMouseUp, kMouseLeft});
  PauseOrKey(700);
  // Both motion codes are consumed, yet the pause still runs its full 700 ms.
  EXPECT_EQ(backend.NowMs(), 700);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(KeyboardTest, RunningOutOfScriptedKeysFailsAtOnceWithAClearMessage) {
  backend.AddKeys({'a'});
  EXPECT_EQ(GetKey(), 'a');
  try {
    GetKey();
    FAIL() << "GetKey returned without a key";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("scripted keys ran out"), std::string::npos);
  }
}

TEST_F(KeyboardTest, CursorOnAndOff) {
  CursorOff();
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Hidden);
  CursorOn();
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Underline);
}

}  // namespace
