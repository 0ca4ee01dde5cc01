/*
 * Checks panels, the growing box and the waiting message by drawing on the one shared screen and
 * reading its cells back. Several tests first fill the screen with glyph 177 in colours 15 on 1,
 * so that a cell painted by mistake or not put back shows up. Copies of TheScreen() taken before a
 * panel or message opens are compared with the screen after it closes. The animated and waiting
 * calls run on the fixture's backend, which supplies the keys and the clock and records the
 * screens shown.
 */
#include <tuple>

#include "tests/support/toolkit_fixture.h"

namespace {

class PanelTest : public ToolkitTest {};

// One glyph code for each part of the frame: the horizontal serves both top and bottom, the
// vertical both sides.
struct FrameCase {
  FrameStyle style;
  unsigned char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};

class PanelFrames : public PanelTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(PanelFrames, DrawTheFrameOfTheStyleAndClearTheInside) {
  const FrameCase& frame = GetParam();
  // With no blank cell beforehand, blanks inside prove that opening cleared them, and 177 just
  // outside two corners proves that the frame stayed within its corners.
  FillArea(1, 1, 80, 25, 15, 1, 177);
  OpenPanel(5, 3, 20, 10, 11, 1, frame.style);
  EXPECT_EQ(Glyph(5, 3), frame.topLeft);
  EXPECT_EQ(Glyph(12, 3), frame.horizontal);
  EXPECT_EQ(Glyph(20, 3), frame.topRight);
  EXPECT_EQ(Glyph(5, 6), frame.vertical);
  EXPECT_EQ(Glyph(20, 6), frame.vertical);
  EXPECT_EQ(Glyph(12, 10), frame.horizontal);
  EXPECT_EQ(Glyph(5, 10), frame.bottomLeft);
  EXPECT_EQ(Glyph(20, 10), frame.bottomRight);
  // Columns 6 to 19 lie between the sides at 5 and 20, which makes 19 - 6 + 1 = 14 cells.
  EXPECT_EQ(Row(6, 6, 19), std::string(14, ' '));
  EXPECT_EQ(Fg(5, 3), 11);
  EXPECT_EQ(Bg(12, 6), 1);
  EXPECT_EQ(Glyph(4, 3), 177);
  EXPECT_EQ(Glyph(21, 10), 177);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, PanelFrames,
    ::testing::Values(FrameCase{FrameStyle::Single, 218, 196, 191, 179, 192, 217},
                      FrameCase{FrameStyle::Double, 201, 205, 187, 186, 200, 188},
                      FrameCase{FrameStyle::DoubleVertical, 214, 196, 183, 186, 211, 189},
                      FrameCase{FrameStyle::DoubleHorizontal, 213, 205, 184, 179, 212, 190}),
    [](const auto& info) { return "Style" + std::to_string(static_cast<int>(info.param.style)); });

TEST_F(PanelTest, CloseRestoresCellsCursorPlaceAndShapeInStackOrder) {
  FillArea(1, 1, 80, 25, 15, 1, 177);
  TheScreen().cursorColumn = 7;
  TheScreen().cursorRow = 9;
  // The first copy has the cursor off and the second has it on, so each close has a different
  // shape to bring back.
  CursorOff();
  const ScreenBuffer first = TheScreen();

  OpenPanel(1, 1, 80, 25, 15, 2, FrameStyle::Single);
  WriteAt(3, 3, 14, 2, "inside");
  CursorOn();
  TheScreen().cursorColumn = 40;
  // Taken after the text and the cursor move, so closing the upper panel must bring back the lower
  // one as it was left, not as it was opened.
  const ScreenBuffer second = TheScreen();
  OpenPanel(10, 10, 30, 15, 14, 4, FrameStyle::Double);
  EXPECT_EQ(OpenPanelCount(), 2);

  ClosePanel();
  EXPECT_TRUE(TheScreen() == second);
  ClosePanel();
  EXPECT_TRUE(TheScreen() == first);
  EXPECT_EQ(OpenPanelCount(), 0);
  ClosePanel();  // with none open nothing happens
  EXPECT_TRUE(TheScreen() == first);
}

TEST_F(PanelTest, TheStackNeverFillsWhenPanelsAreDiscarded) {
  for (int operation = 0; operation < 1000; ++operation) {
    for (int panel = 0; panel < 5; ++panel) OpenPanel(1, 1, 80, 25, 11, 1, FrameStyle::Double);
    // Closing one of the five leaves four to discard; if they kept their places, a thousand rounds
    // would pile up 4000 panels.
    ClosePanel();
    DiscardAllPanels();
    ASSERT_EQ(OpenPanelCount(), 0);
  }
  OpenPanel(2, 2, 10, 10, 11, 1, FrameStyle::Single);
  EXPECT_EQ(Glyph(2, 2), 218);
}

TEST_F(PanelTest, AnOperationsPanelCoversTheScreenAndItsInsideIsClearedFromARowDown) {
  FillArea(1, 1, 80, 25, 15, 1, 177);
  const ScreenBuffer menu = TheScreen();
  OpenFullScreenPanel();
  EXPECT_EQ(OpenPanelCount(), 1);
  // Fills only the inside, columns 2 to 79 and rows 2 to 24, so the frame stays as it was drawn.
  FillArea(2, 2, 79, 24, 14, 4, 'x');
  ClearPanelInside(5);
  EXPECT_EQ(Picture(1, 1, 80, 6), R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx║
║xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx║
║xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx║
║                                                                              ║
║                                                                              ║
)");
  EXPECT_EQ(Picture(1, 24, 80, 25), R"(
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
)");
  for (int row = 5; row <= 24; ++row) EXPECT_EQ(Row(row, 2, 79), std::string(78, ' '));
  // Columns 1 to 3 of rows 4 and 5, one hexadecimal digit a cell: the frame is 11 (B), the x cells
  // of row 4 are 14 (E), and the cleared row 5 is back to 11 on 1.
  EXPECT_EQ(Foregrounds(1, 4, 3, 5), "\nBEE\nBBB\n");
  EXPECT_EQ(Backgrounds(1, 4, 3, 5), "\n144\n111\n");
  ClosePanel();
  EXPECT_TRUE(TheScreen() == menu);

  OpenFullScreenPanel({15, 2}, FrameStyle::Single);
  EXPECT_EQ(Glyph(1, 1), 218);
  EXPECT_EQ(Glyph(80, 25), 217);
  EXPECT_EQ(Fg(1, 1), 15);
  EXPECT_EQ(Bg(40, 13), 2);
}

TEST_F(PanelTest, GrowBoxGrowsFromTheMiddleOverAFewFramesOnTheToolkitClock) {
  backend.RecordScreens();
  GrowBox(1, 1, 80, 25, 1, 7, FrameStyle::Double);
  const auto& frames = backend.PresentedFrames();
  ASSERT_GE(frames.size(), 4u);
  int previousWidth = 0;
  for (const ScreenBuffer& frame : frames) {
    int width = 0;  // of the box on the middle row: the cells it painted
    for (int column = 1; column <= 80; ++column) width += !frame.At(column, 13).consoleColours;
    // Starting from 0, this also requires the first frame to have painted something on the middle
    // row.
    EXPECT_GT(width, previousWidth);
    previousWidth = width;
  }
  EXPECT_GT(backend.NowMs(), 50);
  EXPECT_LT(backend.NowMs(), 1000);
  EXPECT_EQ(Glyph(1, 1), 201);
  EXPECT_EQ(Glyph(80, 25), 188);
  EXPECT_EQ(Glyph(1, 13), 186);
  EXPECT_EQ(Fg(1, 1), 1);
  EXPECT_EQ(Bg(40, 13), 7);
}

class MessageTest : public ToolkitTest {};

TEST_F(MessageTest, ShowsWhileWaitingIgnoresTheMouseAndRestoresWhatItCovered) {
  FillArea(1, 1, 80, 25, 15, 1, 177);
  // The message starts at column 2, so it covers "bc" and must leave the "a" in its own colours.
  WriteAt(1, 25, 2, 3, "abc");
  const ScreenBuffer before = TheScreen();
  backend.AddKeys({kMouseEnter, kMouseEsc, kMouseDown, 'x', 'y'});
  backend.RecordScreens();
  ShowMessageAndWait(2, 25, 14, 4, "Hit any key.");

  EXPECT_EQ(backend.KeysLeft(), 1u) << "the mouse did not end the message, 'x' did";
  const ScreenBuffer& shown = backend.ScreenAtKey('x');
  // The expected message names its row before its column, the reverse of the call above.
  EXPECT_TRUE(
      ShowsMessage(shown, {25, 2, "Hit any key.", {14, 4}}, Cells("a", {2, 3}), kBackdropCell));
  EXPECT_TRUE(TheScreen() == before);
}

TEST_F(MessageTest, AMessageRunningOffTheScreenIsCutAndStillRestored) {
  const ScreenBuffer before = TheScreen();
  backend.AddKeys({'x'});
  backend.RecordScreens();
  // Columns 75 to 80 hold six cells, so "012345" shows and "6789" is cut.
  ShowMessageAndWait(75, 1, 14, 4, "0123456789");
  EXPECT_EQ(RowText(backend.ScreenAtKey('x'), 1, 75, 80), "012345");
  EXPECT_TRUE(TheScreen() == before);
}

}  // namespace
