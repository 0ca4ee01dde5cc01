/*
 * Runs menus on scripted keys and checks both what RunMenu returns and what it draws. Each test
 * builds a MenuRecord, queues the keys before the call, since the menu reads them while it runs,
 * and, where the drawing matters, has the backend record the screen as it stands when each key is
 * read. Those recordings are needed because a menu run with RemoveAfter::Yes is gone once the call
 * returns. Two parameterized suites cover the key handling and the box styles, over a shaded
 * backdrop that makes shadows and restored cells visible.
 */
#include "ui/menu.h"

#include <vector>

#include "tests/support/toolkit_fixture.h"

namespace {

// The nine-item menu, where Esc may not leave. The three leading spaces in each item are part of
// its text and set it off from the label in front of it.
MenuRecord MainMenuRecord() {
  MenuRecord menu;
  menu.heading1 = "Pucktally";
  menu.heading2 = "Version 2.0";
  const char* items[] = {
      "   Load Hockey Pool",  "   Setup Hockey Pool",        "   Update Hockey Pool",
      "   View Pool Leaders", "   View Top Scoring Players", "   View Stats on People",
      "   Output to Printer", "   About Pucktally",          "   Quit"};
  // Items are numbered from 1, so a choice is also an index into items; slot 0 stays unused.
  for (int i = 0; i < 9; ++i) menu.items[i + 1] = items[i];
  menu.itemCount = 9;
  menu.columns = 1;
  menu.labelStyle = LabelStyle::FunctionKey;
  // With left at 0 the box ends up centred: the pictures below show it in columns 19 to 61 of 80.
  menu.left = 0;
  menu.top = 4;
  menu.boxStyle = BoxStyle::TopBarWithShadow;
  menu.highlightFg = 15;
  menu.highlightBg = 4;
  menu.normalFg = 7;
  menu.normalBg = 1;
  menu.frameFg = 11;
  menu.margin = 5;
  // This turns Esc into a move to the last item, here Quit, instead of a way out.
  menu.allowEsc = false;
  return menu;
}

// Starts from the main menu, so colours, margin, position and box style are shared and a change
// there moves this menu's pictures too.
MenuRecord PrinterMenuRecord() {
  MenuRecord menu = MainMenuRecord();
  menu.heading1 = "Output To";
  menu.heading2 = "Printer";
  // Empties all slots first, or items 5 to 9 of the main menu would stay in the record behind
  // itemCount 4.
  menu.items = {};
  menu.items[1] = "   Print Pool Leaders";
  menu.items[2] = "   Print Top Scoring Players";
  menu.items[3] = "   Print Individuals Statistics";
  menu.items[4] = "   Return to Main Menu";
  menu.itemCount = 4;
  // Here Esc ends the menu and the result says so, which the main menu does not allow.
  menu.allowEsc = true;
  return menu;
}

class MenuTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // White on blue shading over the whole 80 by 25 screen. It shares the box's background colour,
    // so the glyph is what tells the backdrop from a blank cell of the menu.
    FillArea(1, 1, 80, 25, 15, 1, 177);
  }
  static int FgOn(const ScreenBuffer& screen, int column, int row) {
    return ForegroundOf(screen.At(column, row).attribute);
  }
  static int BgOn(const ScreenBuffer& screen, int column, int row) {
    return BackgroundOf(screen.At(column, row).attribute);
  }
};

// The width follows from the longest item: 27 characters with its leading spaces, 3 for the label,
// 1 for the marker, a margin of 5 on either side and 2 edges make 43 columns. Downwards, the bar
// is on row 4, the headings on 5 and 6, the rule on 7, the items on 9 to 17 and the shadow on 19.
TEST_F(MenuTest, MainMenuIsLaidOutAsTheBoxWithBarHeadingsRuleItemsAndShadow) {
  backend.AddKeys({kKeyEnter});
  backend.RecordScreens();
  RunMenu(MainMenuRecord(), RemoveAfter::Yes, 1);
  // The screen as the menu waited for Enter, with the first item still highlighted.
  const ScreenBuffer& shown = backend.ScreenAtKey(kKeyEnter);

  // The bar, the headings and the rule in light cyan and white on blue, the marker and
  // the highlighted item on red, the other items in light grey, and the shadow one
  // column left of the box and one row below it, over the shaded backdrop.
  EXPECT_EQ(GlyphPicture(shown, 17, 3, 63, 20), R"(
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▒▒
▒                  Pucktally                 ▒▒
▒                 Version 2.0                ▒▒
▒ ───────────────────────────────────────────▒▒
▒                                            ▒▒
▒       ►F1    Load Hockey Pool              ▒▒
▒        F2    Setup Hockey Pool             ▒▒
▒        F3    Update Hockey Pool            ▒▒
▒        F4    View Pool Leaders             ▒▒
▒        F5    View Top Scoring Players      ▒▒
▒        F6    View Stats on People          ▒▒
▒        F7    Output to Printer             ▒▒
▒        F8    About Pucktally               ▒▒
▒        F9    Quit                          ▒▒
▒                                            ▒▒
▒                                          ▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)");
  // One hexadecimal digit per cell gives its foreground: F is highlightFg 15, B is frameFg 11, 7
  // is normalFg and 8 is the shadow. The marker on the highlighted row keeps the frame's colour,
  // while the label and text after it turn white.
  EXPECT_EQ(ForegroundPicture(shown, 17, 3, 63, 20), R"(
FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
FFBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBFF
F8BBBBBBBBBBBBBBBBBFFFFFFFFFBBBBBBBBBBBBBBBBBFF
F8BBBBBBBBBBBBBBBBFFFFFFFFFFFBBBBBBBBBBBBBBBBFF
F8BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBFF
F8BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBFF
F8BBBBBBBFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFBBBBBBFF
F8BBBBBB7777777777777777777777777777777BBBBBBFF
F8BBBBBB7777777777777777777777777777777BBBBBBFF
F8BBBBBB7777777777777777777777777777777BBBBBBFF
F8BBBBBB7777777777777777777777777777777BBBBBBFF
F8BBBBBB7777777777777777777777777777777BBBBBBFF
F8BBBBBB7777777777777777777777777777777BBBBBBFF
F8BBBBBB7777777777777777777777777777777BBBBBBFF
F8BBBBBB7777777777777777777777777777777BBBBBBFF
F8BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBFF
F888888888888888888888888888888888888888888FFFF
FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
)");
  // Red covers columns 25 to 55, the 31 cells of marker, label and text; the margins stay blue.
  // The 0 cells are the shadow.
  EXPECT_EQ(BackgroundPicture(shown, 17, 3, 63, 20), R"(
11111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111
10111111111111111111111111111111111111111111111
10111111111111111111111111111111111111111111111
10111111111111111111111111111111111111111111111
10111111111111111111111111111111111111111111111
10111111444444444444444444444444444444411111111
10111111111111111111111111111111111111111111111
10111111111111111111111111111111111111111111111
10111111111111111111111111111111111111111111111
10111111111111111111111111111111111111111111111
10111111111111111111111111111111111111111111111
10111111111111111111111111111111111111111111111
10111111111111111111111111111111111111111111111
10111111111111111111111111111111111111111111111
10111111111111111111111111111111111111111111111
10000000000000000000000000000000000000000001111
11111111111111111111111111111111111111111111111
)");
}

// Fewer items make the box shorter and a longer text makes it wider: the 31 characters of the
// third item give 47 columns, 4 more than the main menu, shared evenly between left and right.
TEST_F(MenuTest, PrinterMenuIsLaidOutFromColumn17To63) {
  backend.AddKeys({kKeyEnter});
  backend.RecordScreens();
  RunMenu(PrinterMenuRecord(), RemoveAfter::Yes, 1);
  const ScreenBuffer& shown = backend.ScreenAtKey(kKeyEnter);
  // The box spans columns 17 to 63 and rows 4 to 13; the shadow is column 16 of rows 5
  // to 14 and row 14 from column 17 to 61.
  EXPECT_EQ(GlyphPicture(shown, 15, 3, 65, 15), R"(
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▒▒
▒                    Output To                   ▒▒
▒                     Printer                    ▒▒
▒ ───────────────────────────────────────────────▒▒
▒                                                ▒▒
▒       ►F1    Print Pool Leaders                ▒▒
▒        F2    Print Top Scoring Players         ▒▒
▒        F3    Print Individuals Statistics      ▒▒
▒        F4    Return to Main Menu               ▒▒
▒                                                ▒▒
▒                                              ▒▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)");
  EXPECT_EQ(ForegroundPicture(shown, 15, 3, 65, 15), R"(
FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
FFBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBFF
F8BBBBBBBBBBBBBBBBBBBFFFFFFFFFBBBBBBBBBBBBBBBBBBBFF
F8BBBBBBBBBBBBBBBBBBBBFFFFFFFBBBBBBBBBBBBBBBBBBBBFF
F8BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBFF
F8BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBFF
F8BBBBBBBFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFBBBBBBFF
F8BBBBBB77777777777777777777777777777777777BBBBBBFF
F8BBBBBB77777777777777777777777777777777777BBBBBBFF
F8BBBBBB77777777777777777777777777777777777BBBBBBFF
F8BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBFF
F8888888888888888888888888888888888888888888888FFFF
FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
)");
  EXPECT_EQ(BackgroundPicture(shown, 15, 3, 65, 15), R"(
111111111111111111111111111111111111111111111111111
111111111111111111111111111111111111111111111111111
101111111111111111111111111111111111111111111111111
101111111111111111111111111111111111111111111111111
101111111111111111111111111111111111111111111111111
101111111111111111111111111111111111111111111111111
101111114444444444444444444444444444444444411111111
101111111111111111111111111111111111111111111111111
101111111111111111111111111111111111111111111111111
101111111111111111111111111111111111111111111111111
101111111111111111111111111111111111111111111111111
100000000000000000000000000000000000000000000001111
111111111111111111111111111111111111111111111111111
)");
}

// One run of a menu: where the highlight starts, the keys typed and the result they must give. The
// last key has to be the one that ends the menu, as the test expects the queue to be empty
// afterwards.
struct KeyCase {
  const char* what;
  // Numbered from 1 like the items; 0 is used on purpose to show that an invalid start falls back
  // to item 1.
  int start;
  std::vector<int> keys;
  int choice;
  bool escaped;
};

// The bool picks the record: true for the printer menu, false for the main menu.
class MenuKeys : public MenuTest, public ::testing::WithParamInterface<std::pair<bool, KeyCase>> {};

TEST_P(MenuKeys, ChooseAsTheKeysSay) {
  const auto& [printer, keyCase] = GetParam();
  for (int key : keyCase.keys) backend.AddKeys({key});
  const MenuResult result =
      RunMenu(printer ? PrinterMenuRecord() : MainMenuRecord(), RemoveAfter::Yes, keyCase.start);
  EXPECT_EQ(result.choice, keyCase.choice) << keyCase.what;
  EXPECT_EQ(result.escaped, keyCase.escaped) << keyCase.what;
  // A menu that ended too early would leave keys behind, even if its choice happened to be right.
  EXPECT_EQ(backend.KeysLeft(), 0u) << keyCase.what << ": the menu ended on the last key";
}

// Keys for a menu of nine items that Esc cannot leave. Arrow keys wrap round, so Up from 1 gives
// 9, while mouse movement stops at the ends, so mouse up from 1 stays on 1. Function keys and
// digits choose without Enter, which is why those cases hold a single key.
std::vector<std::pair<bool, KeyCase>> MainMenuCases() {
  // Function key codes follow one another, so kKeyF1 + 2 is F3 and chooses item 3.
  const std::vector<KeyCase> cases = {
      {"Enter", 1, {kKeyEnter}, 1, false},
      {"Down", 1, {kKeyDown, kKeyEnter}, 2, false},
      {"Right", 1, {kKeyRight, kKeyEnter}, 2, false},
      {"Space", 1, {' ', kKeyEnter}, 2, false},
      {"Down wraps", 9, {kKeyDown, kKeyEnter}, 1, false},
      {"Up wraps", 1, {kKeyUp, kKeyEnter}, 9, false},
      {"Left wraps", 1, {kKeyLeft, kKeyEnter}, 9, false},
      {"Up", 5, {kKeyUp, kKeyEnter}, 4, false},
      {"Home", 6, {kKeyHome, kKeyEnter}, 1, false},
      {"End", 2, {kKeyEnd, kKeyEnter}, 9, false},
      {"F3 chooses at once", 1, {kKeyF1 + 2}, 3, false},
      {"F9 chooses at once", 4, {kKeyF1 + 8}, 9, false},
      {"digit 7 chooses at once", 1, {'7'}, 7, false},
      {"digit 9 chooses at once", 3, {'9'}, 9, false},
      {"F10 is ignored", 1, {kKeyF10, kKeyEnter}, 1, false},
      {"digit 0 is ignored", 1, {'0', kKeyEnter}, 1, false},
      {"letters are ignored", 1, {'a', 'L', kKeyPgDn, kKeyEnter}, 1, false},
      {"Esc moves to the last item", 2, {kKeyEsc, kKeyEnter}, 9, false},
      {"Esc twice stays there", 2, {kKeyEsc, kKeyEsc, kKeyEnter}, 9, false},
      {"right button acts as Esc", 2, {kMouseEsc, kKeyEnter}, 9, false},
      {"left button acts as Enter", 1, {kMouseDown, kMouseEnter}, 2, false},
      {"mouse up stops at the first", 1, {kMouseUp, kKeyEnter}, 1, false},
      {"mouse down stops at the last", 9, {kMouseDown, kKeyEnter}, 9, false},
      {"mouse up moves", 3, {kMouseUp, kMouseUp, kKeyEnter}, 1, false},
      {"mouse sideways is ignored", 3, {kMouseLeft, kMouseRight, kKeyEnter}, 3, false},
      {"choice out of range starts on 1", 0, {kKeyEnter}, 1, false},
  };
  std::vector<std::pair<bool, KeyCase>> all;
  for (const KeyCase& keyCase : cases) all.push_back({false, keyCase});
  return all;
}

// Keys for the four-item menu, where Esc and the right button end it with escaped set and choice
// left on the highlighted item: Esc from item 2 returns 2. F5 and the digit 5 point past itemCount
// and change nothing.
std::vector<std::pair<bool, KeyCase>> PrinterMenuCases() {
  const std::vector<KeyCase> cases = {
      {"Esc leaves the menu", 2, {kKeyEsc}, 2, true},
      {"right button leaves the menu", 1, {kMouseEsc}, 1, true},
      {"F4 returns", 1, {kKeyF1 + 3}, 4, false},
      {"digit 4 returns", 1, {'4'}, 4, false},
      {"F5 and 5 are beyond the items", 1, {kKeyF1 + 4, '5', kKeyEnter}, 1, false},
      {"Down wraps over four", 4, {kKeyDown, kKeyEnter}, 1, false},
      {"End", 1, {kKeyEnd, kKeyEnter}, 4, false},
  };
  std::vector<std::pair<bool, KeyCase>> all;
  for (const KeyCase& keyCase : cases) all.push_back({true, keyCase});
  return all;
}

// The descriptions hold spaces, which GoogleTest does not accept in test names, so they go through
// CaseName; within one suite the resulting names must also be unique.
std::string KeyCaseName(const ::testing::TestParamInfo<std::pair<bool, KeyCase>>& info) {
  return CaseName(info.param.second.what);
}

// The prefixes keep the two sets apart, since both have a case called End.
INSTANTIATE_TEST_SUITE_P(MainMenu, MenuKeys, ::testing::ValuesIn(MainMenuCases()), KeyCaseName);
INSTANTIATE_TEST_SUITE_P(PrinterMenu, MenuKeys, ::testing::ValuesIn(PrinterMenuCases()),
                         KeyCaseName);

// A recorded screen shows the effect of the keys before the one it is looked up by, so the screen
// at Esc shows what Down did. The three keys differ, which makes each lookup unambiguous.
TEST_F(MenuTest, HighlightFollowsTheKeys) {
  backend.AddKeys({kKeyDown, kKeyEsc, kKeyEnter});
  backend.RecordScreens();
  RunMenu(MainMenuRecord(), RemoveAfter::Yes, 1);
  const ScreenBuffer& afterDown = backend.ScreenAtKey(kKeyEsc);
  // Column 25 holds the marker, glyph 16, and column 26 the first character of the label. Item n
  // is on row 8 + n, so Down moves the marker from row 9 to row 10.
  EXPECT_EQ(afterDown.At(25, 9).glyph, ' ');
  EXPECT_EQ(BgOn(afterDown, 26, 9), 1);
  EXPECT_EQ(afterDown.At(25, 10).glyph, 16);
  EXPECT_EQ(BgOn(afterDown, 26, 10), 4);
  const ScreenBuffer& afterEsc = backend.ScreenAtKey(kKeyEnter);
  // Esc went to item 9, on row 17.
  EXPECT_EQ(afterEsc.At(25, 17).glyph, 16);
  EXPECT_EQ(FgOn(afterEsc, 30, 17), 15);
  EXPECT_EQ(afterEsc.At(25, 10).glyph, ' ');
}

TEST_F(MenuTest, RemoveAfterRestoresTheScreenUnderMenuAndShadow) {
  // Row 19 lies below the box, and these 16 characters in columns 18 to 33 are all covered by its
  // shadow, so the comparison also proves that the shadow is taken away.
  WriteAt(18, 19, 14, 4, "under the shadow");
  // Has to be a copy, as the menu draws on the live screen before the comparison.
  const ScreenBuffer before = TheScreen();
  backend.AddKeys({kKeyDown, kKeyEnter});
  RunMenu(MainMenuRecord(), RemoveAfter::Yes, 1);
  EXPECT_TRUE(TheScreen() == before);
  EXPECT_EQ(OpenPanelCount(), 0);
}

// The drawing stays with the marker on the chosen item, but the menu must still leave no panel
// open.
TEST_F(MenuTest, WithoutRemoveAfterTheMenuStaysDrawn) {
  backend.AddKeys({kKeyDown, kKeyEnter});
  RunMenu(MainMenuRecord(), RemoveAfter::No, 1);
  // The literal is split after the marker because a hexadecimal escape takes in every hex digit
  // that follows, and the F of F2 is one.
  EXPECT_EQ(Row(10, 25, 55),
            "\x10"
            "F2    Setup Hockey Pool       ");
  EXPECT_EQ(OpenPanelCount(), 0);
}

// With no headings there is no rule or blank row either: the items follow the top edge directly on
// rows 4 to 6, and the bottom edge is on row 7. An explicit left puts the edge on column 10
// instead of centring the box.
TEST_F(MenuTest, LabelStylesOneAndTwoAndAFramedBox) {
  MenuRecord menu;
  menu.items[1] = "Alpha";
  menu.items[2] = "Beta";
  menu.items[3] = "Gamma";
  menu.itemCount = 3;
  menu.labelStyle = LabelStyle::Letter;
  menu.left = 10;
  menu.top = 3;
  menu.boxStyle = BoxStyle::Double;
  menu.margin = 1;
  menu.allowEsc = true;
  // A lower-case letter picks the item whose label is shown in upper case.
  backend.AddKeys({'c'});
  backend.RecordScreens();
  const int choice = RunMenu(menu, RemoveAfter::Yes, 1).choice;
  EXPECT_EQ(choice, 3);
  const ScreenBuffer& shown = backend.ScreenAtKey('c');
  // Edge, margin, marker, "A Alpha" (7 wide), margin, edge.
  EXPECT_EQ(RowText(shown, 3, 10, 21), "\xC9" + std::string(10, '\xCD') + "\xBB");
  EXPECT_EQ(RowText(shown, 4, 10, 21),
            "\xBA \x10"
            "A Alpha \xBA");
  EXPECT_EQ(RowText(shown, 6, 10, 21), "\xBA  C Gamma \xBA");
  EXPECT_EQ(RowText(shown, 7, 10, 21), "\xC8" + std::string(10, '\xCD') + "\xBC");

  // The same record runs again with another label style; a key other than the first run's keeps
  // the two recordings apart.
  menu.labelStyle = LabelStyle::Digit;
  backend.AddKeys({'2'});
  EXPECT_EQ(RunMenu(menu, RemoveAfter::Yes, 1).choice, 2);
  EXPECT_EQ(RowText(backend.ScreenAtKey('2'), 5, 13, 18), "2 Beta");
}

struct BoxCase {
  BoxStyle boxStyle;
  unsigned char topLeft;  // the glyph at the box's corner
  bool shadow;
};

class MenuBoxes : public MenuTest, public ::testing::WithParamInterface<BoxCase> {};

// Two items side by side in two columns, so Right moves from One to Two on the same row. The box
// keeps its place in every style: even BoxStyle::None leaves blank cells where the edges would be,
// and the text starts at column 12 throughout.
TEST_P(MenuBoxes, DrawTheFrameOfTheStyleAndTheShadowFromStyleFiveOn) {
  const BoxCase& box = GetParam();
  MenuRecord menu;
  menu.items[1] = "One";
  menu.items[2] = "Two";
  menu.itemCount = 2;
  menu.columns = 2;
  menu.left = 10;
  menu.top = 5;
  menu.boxStyle = box.boxStyle;
  backend.AddKeys({kKeyRight, kKeyEnter});
  backend.RecordScreens();
  const int choice = RunMenu(menu, RemoveAfter::Yes, 1).choice;
  EXPECT_EQ(choice, 2);
  const ScreenBuffer& shown = backend.ScreenAtKey(kKeyRight);
  EXPECT_EQ(shown.At(10, 5).glyph, box.topLeft);
  // No label, no margin: edge, marker, "One", a gap of two, "Two", edge.
  EXPECT_EQ(RowText(shown, 6, 12, 19), "One  Two");
  EXPECT_EQ(shown.At(11, 6).glyph, 16);
  // The shadow falls one column left of the box and starts one row below its top, so row 6 is the
  // first that can show it at column 9. Without a shadow this cell still holds the shaded
  // backdrop.
  const Cell& besideTheBox = shown.At(9, 6);
  EXPECT_EQ(besideTheBox.glyph == ' ' && BackgroundOf(besideTheBox.attribute) == 0, box.shadow);
  // The marker of the second item takes the second cell of the gap, just before Two at column 17.
  EXPECT_EQ(backend.ScreenAtKey(kKeyEnter).At(16, 6).glyph, 16);
}

// A style and its shadowed partner expect the same corner, for instance 218 for both Single and
// SingleWithShadow, so the two differ in the shadow alone.
INSTANTIATE_TEST_SUITE_P(
    Styles, MenuBoxes,
    ::testing::Values(BoxCase{BoxStyle::None, ' ', false}, BoxCase{BoxStyle::Single, 218, false},
                      BoxCase{BoxStyle::Double, 201, false},
                      BoxCase{BoxStyle::DoubleVertical, 214, false},
                      BoxCase{BoxStyle::DoubleHorizontal, 213, false},
                      BoxCase{BoxStyle::TopBarWithShadow, 223, true},
                      BoxCase{BoxStyle::SingleWithShadow, 218, true},
                      BoxCase{BoxStyle::DoubleWithShadow, 201, true},
                      BoxCase{BoxStyle::DoubleVerticalWithShadow, 214, true},
                      BoxCase{BoxStyle::DoubleHorizontalWithShadow, 213, true}),
    [](const auto& info) {
      return "Style" + std::to_string(static_cast<int>(info.param.boxStyle));
    });

}  // namespace
