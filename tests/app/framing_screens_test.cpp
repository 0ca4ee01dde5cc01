/*
 * Runs the start-up, About and exit screens on the in-memory screen and checks what they draw and
 * how long they wait. Where a key ends a screen, the test queues it before the call and then looks
 * at the copy recorded as that key was taken, because the screen may be cleared by the time the
 * call returns. Columns and rows count from 1, and colours are compared as attribute numbers, such
 * as 14 on 4 for yellow on red.
 */
#include "app/framing_screens.h"

#include "tests/app/app_fixture.h"

namespace {

class FramingScreensTest : public AppTest {
 protected:
  // Column comes before row here, as in At, while RowText takes the row first: FgOn(first, 32, 3)
  // is the colour of the first letter of RowText(first, 3, 32, 48).
  static int FgOn(const ScreenBuffer& screen, int column, int row) {
    return ForegroundOf(screen.At(column, row).attribute);
  }
  static int BgOn(const ScreenBuffer& screen, int column, int row) {
    return BackgroundOf(screen.At(column, row).attribute);
  }
  // The picture of a rectangle whose every cell shows the same digit.
  static std::string Uniform(int columns, int rows, char digit) {
    // The raw string pictures begin with a line break, so this one does too: Uniform(3, 2, '7') is
    // a line break and then two lines of 777, each ended by its own.
    std::string picture = "\n";
    for (int row = 0; row < rows; ++row) picture += std::string(columns, digit) + "\n";
    return picture;
  }
};

TEST_F(FramingScreensTest, StartupScreenShowsTitleVersionAndDateInADoubleBox) {
  // The key comes after five seconds, well inside the thirty-second wait, so the clock check below
  // can tell an early end from a full wait.
  backend.AddIdle(5000);
  backend.AddKeys({'k'});
  ShowStartupScreen();
  const ScreenBuffer& shown = backend.ScreenAtKey('k');
  EXPECT_EQ(GlyphPicture(shown, 1, 1, 80, 25), R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                              P U C K T A L L Y                               ║
║                                                                              ║
║                                 Version 2.0                                  ║
║                                                                              ║
║                                                                              ║
║                              22 December 2026                                ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
)");
  // Title and version in red, the frame and the date in blue, all on light grey.
  EXPECT_EQ(ForegroundPicture(shown, 1, 1, 80, 25), R"(
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111114444444444444444411111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111114444444444411111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
)");
  EXPECT_EQ(BackgroundPicture(shown, 1, 1, 80, 25), Uniform(80, 25, '7'));
  EXPECT_EQ(backend.KeysLeft(), 0u) << "the key is consumed";
  EXPECT_LT(backend.NowMs(), 30000) << "the key ended the wait";
  // Column 40 of row 8 held the T of the title, which runs from column 32 to 48, so the blank
  // found there shows that the title is gone.
  EXPECT_TRUE(TheScreen().At(40, 8).consoleColours) << "it ends with a cleared screen";
  EXPECT_EQ(Glyph(40, 8), ' ');
}

TEST_F(FramingScreensTest, StartupScreenStaysThirtySecondsWithoutAKey) {
  ShowStartupScreen();
  // No key is queued, so the clock alone ends the wait; up to a second over is accepted.
  EXPECT_GE(backend.NowMs(), 30000);
  EXPECT_LT(backend.NowMs(), 31000);
}

TEST_F(FramingScreensTest, AboutShowsTwoPagesEachWaitingForAKey) {
  backend.AddKeys({'a', 'b'});
  ShowAbout();
  const ScreenBuffer& first = backend.ScreenAtKey('a');
  // In code page 437, 218 and 217 are the top left and bottom right corners of a single-line box,
  // so the frame spans the whole screen.
  EXPECT_EQ(first.At(1, 1).glyph, 218);
  EXPECT_EQ(first.At(80, 25).glyph, 217);
  EXPECT_EQ(FgOn(first, 1, 1), 15);
  EXPECT_EQ(BgOn(first, 40, 12), 2);
  EXPECT_EQ(RowText(first, 3, 32, 48), "P U C K T A L L Y");
  EXPECT_EQ(FgOn(first, 32, 3), 1);
  EXPECT_EQ(BgOn(first, 32, 3), 2);
  EXPECT_EQ(RowText(first, 5, 35, 45), "Version 2.0");
  EXPECT_EQ(RowText(first, 10, 26, 53), "Released on 22 December 2026");
  EXPECT_EQ(FgOn(first, 26, 10), 15);
  // \xB3 is the frame's vertical line in column 1; the message itself begins in column 2, where
  // its colours are checked.
  EXPECT_EQ(RowText(first, 24, 1, 26), "\xB3Hit any key to continue. ");
  EXPECT_EQ(FgOn(first, 2, 24), 14);
  EXPECT_EQ(BgOn(first, 2, 24), 4);

  const ScreenBuffer& second = backend.ScreenAtKey('b');
  EXPECT_EQ(second.At(1, 1).glyph, ' ');
  EXPECT_EQ(BgOn(second, 1, 1), 1);
  EXPECT_EQ(BgOn(second, 80, 24), 1);
  EXPECT_EQ(RowText(second, 3, 32, 48), "P U C K T A L L Y");
  EXPECT_EQ(FgOn(second, 32, 3), 4);
  EXPECT_EQ(RowText(second, 5, 35, 45), "Version 2.0");
  EXPECT_EQ(FgOn(second, 35, 5), 4);
  EXPECT_EQ(RowText(second, 25, 2, 40), "Hit ANY key to return to the Main Menu.");
  EXPECT_EQ(FgOn(second, 2, 25), 14);
  EXPECT_EQ(BgOn(second, 40, 25), 4);
  // Each row from 8 to 22 counts at most once, by the colour of its first cell that is not blank:
  // 14 makes it a heading, another colour a line. Without the break, every letter of the row would
  // be counted.
  int headings = 0, lines = 0;
  for (int row = 8; row <= 22; ++row)
    for (int column = 1; column <= 80; ++column)
      if (second.At(column, row).glyph != ' ') {
        (FgOn(second, column, row) == 14 ? headings : lines) += 1;
        // A stray colour would otherwise be counted as a line of text and go unnoticed.
        EXPECT_TRUE(FgOn(second, column, row) == 14 || FgOn(second, column, row) == 15);
        EXPECT_EQ(BgOn(second, column, row), 1);
        break;
      }
  EXPECT_GE(headings, 2);
  EXPECT_GE(lines, 2);
  // These rows lie around the title on row 3, the version on row 5 and the text from row 8 to 22,
  // and must be blank across all 80 columns.
  for (int row : {1, 2, 4, 6, 7, 23, 24})
    EXPECT_EQ(RowText(second, row), std::string(80, ' ')) << row;
  EXPECT_EQ(OpenPanelCount(), 1) << "the panel is left for the main menu to discard";
}

TEST_F(FramingScreensTest, ExitScreenThanksTheUserAndWaitsThirtySeconds) {
  ShowExitScreen();
  EXPECT_EQ(backend.NowMs(), 30000);
  // This reads the live screen after the call, so the exit screen has to stay drawn when it
  // returns, where the start-up screen clears itself.
  EXPECT_EQ(Glyph(1, 1), 218);
  EXPECT_EQ(Fg(1, 1), 15);
  EXPECT_EQ(Bg(40, 12), 2);
  EXPECT_EQ(Row(2, 32, 48), "P U C K T A L L Y");
  EXPECT_EQ(Row(4, 35, 45), "Version 2.0");
  EXPECT_EQ(Row(24, 25, 54), "Thank you for using Pucktally!");
  // The title is checked at column 32 of row 2 and the version at column 35 of row 4; both are
  // blue.
  for (int column : {32, 35}) EXPECT_EQ(Fg(column, column == 32 ? 2 : 4), 1);
  EXPECT_EQ(Fg(25, 24), 1);
  EXPECT_EQ(Bg(54, 24), 2);
}

}  // namespace
