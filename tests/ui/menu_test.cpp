#include "ui/menu.h"

#include <vector>

#include "tests/support/toolkit_fixture.h"

namespace {

MenuRecord MainMenuRecord() {
  MenuRecord menu;
  menu.heading1 = "Pucktally";
  menu.heading2 = "Version 2.0";
  const char* items[] = {
      "   Load Hockey Pool",  "   Setup Hockey Pool",        "   Update Hockey Pool",
      "   View Pool Leaders", "   View Top Scoring Players", "   View Stats on People",
      "   Output to Printer", "   About Pucktally",          "   Quit"};
  for (int i = 0; i < 9; ++i) menu.items[i + 1] = items[i];
  menu.itemCount = 9;
  menu.columns = 1;
  menu.labelStyle = 3;
  menu.left = 0;
  menu.top = 4;
  menu.boxStyle = 5;
  menu.highlightFg = 15;
  menu.highlightBg = 4;
  menu.normalFg = 7;
  menu.normalBg = 1;
  menu.frameFg = 11;
  menu.margin = 5;
  menu.allowEsc = false;
  return menu;
}

MenuRecord PrinterMenuRecord() {
  MenuRecord menu = MainMenuRecord();
  menu.heading1 = "Output To";
  menu.heading2 = "Printer";
  menu.items = {};
  menu.items[1] = "   Print Pool Leaders";
  menu.items[2] = "   Print Top Scoring Players";
  menu.items[3] = "   Print Individuals Statistics";
  menu.items[4] = "   Return to Main Menu";
  menu.itemCount = 4;
  menu.allowEsc = true;
  return menu;
}

class MenuTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    FillArea(1, 1, 80, 25, 15, 1, 177);
  }
  static int FgOn(const ScreenBuffer& screen, int column, int row) {
    return ForegroundOf(screen.At(column, row).attribute);
  }
  static int BgOn(const ScreenBuffer& screen, int column, int row) {
    return BackgroundOf(screen.At(column, row).attribute);
  }
};

TEST_F(MenuTest, MainMenuIsLaidOutAsTheBoxWithBarHeadingsRuleItemsAndShadow) {
  backend.AddKeys({kKeyEnter});
  backend.RecordScreens();
  int choice = 1, code = -1;
  RunMenu(MainMenuRecord(), 1, choice, code);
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

TEST_F(MenuTest, PrinterMenuIsLaidOutFromColumn17To63) {
  backend.AddKeys({kKeyEnter});
  backend.RecordScreens();
  int choice = 1, code = -1;
  RunMenu(PrinterMenuRecord(), 1, choice, code);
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

struct KeyCase {
  const char* what;
  int start;
  std::vector<int> keys;
  int choice;
  int code;
};

class MenuKeys : public MenuTest, public ::testing::WithParamInterface<std::pair<bool, KeyCase>> {};

TEST_P(MenuKeys, ChooseAsTheKeysSay) {
  const auto& [printer, keyCase] = GetParam();
  for (int key : keyCase.keys) backend.AddKeys({key});
  int choice = keyCase.start, code = -1;
  RunMenu(printer ? PrinterMenuRecord() : MainMenuRecord(), 1, choice, code);
  EXPECT_EQ(choice, keyCase.choice) << keyCase.what;
  EXPECT_EQ(code, keyCase.code) << keyCase.what;
  EXPECT_EQ(backend.KeysLeft(), 0u) << keyCase.what << ": the menu ended on the last key";
}

std::vector<std::pair<bool, KeyCase>> MainMenuCases() {
  const std::vector<KeyCase> cases = {
      {"Enter", 1, {kKeyEnter}, 1, 0},
      {"Down", 1, {kKeyDown, kKeyEnter}, 2, 0},
      {"Right", 1, {kKeyRight, kKeyEnter}, 2, 0},
      {"Space", 1, {' ', kKeyEnter}, 2, 0},
      {"Down wraps", 9, {kKeyDown, kKeyEnter}, 1, 0},
      {"Up wraps", 1, {kKeyUp, kKeyEnter}, 9, 0},
      {"Left wraps", 1, {kKeyLeft, kKeyEnter}, 9, 0},
      {"Up", 5, {kKeyUp, kKeyEnter}, 4, 0},
      {"Home", 6, {kKeyHome, kKeyEnter}, 1, 0},
      {"End", 2, {kKeyEnd, kKeyEnter}, 9, 0},
      {"F3 chooses at once", 1, {kKeyF1 + 2}, 3, 0},
      {"F9 chooses at once", 4, {kKeyF1 + 8}, 9, 0},
      {"digit 7 chooses at once", 1, {'7'}, 7, 0},
      {"digit 9 chooses at once", 3, {'9'}, 9, 0},
      {"F10 is ignored", 1, {kKeyF10, kKeyEnter}, 1, 0},
      {"digit 0 is ignored", 1, {'0', kKeyEnter}, 1, 0},
      {"letters are ignored", 1, {'a', 'L', kKeyPgDn, kKeyEnter}, 1, 0},
      {"Esc moves to the last item", 2, {kKeyEsc, kKeyEnter}, 9, 0},
      {"Esc twice stays there", 2, {kKeyEsc, kKeyEsc, kKeyEnter}, 9, 0},
      {"right button acts as Esc", 2, {kMouseEsc, kKeyEnter}, 9, 0},
      {"left button acts as Enter", 1, {kMouseDown, kMouseEnter}, 2, 0},
      {"mouse up stops at the first", 1, {kMouseUp, kKeyEnter}, 1, 0},
      {"mouse down stops at the last", 9, {kMouseDown, kKeyEnter}, 9, 0},
      {"mouse up moves", 3, {kMouseUp, kMouseUp, kKeyEnter}, 1, 0},
      {"mouse sideways is ignored", 3, {kMouseLeft, kMouseRight, kKeyEnter}, 3, 0},
      {"choice out of range starts on 1", 0, {kKeyEnter}, 1, 0},
  };
  std::vector<std::pair<bool, KeyCase>> all;
  for (const KeyCase& keyCase : cases) all.push_back({false, keyCase});
  return all;
}

std::vector<std::pair<bool, KeyCase>> PrinterMenuCases() {
  const std::vector<KeyCase> cases = {
      {"Esc ends with code 1", 2, {kKeyEsc}, 2, 1},
      {"right button ends with code 1", 1, {kMouseEsc}, 1, 1},
      {"F4 returns", 1, {kKeyF1 + 3}, 4, 0},
      {"digit 4 returns", 1, {'4'}, 4, 0},
      {"F5 and 5 are beyond the items", 1, {kKeyF1 + 4, '5', kKeyEnter}, 1, 0},
      {"Down wraps over four", 4, {kKeyDown, kKeyEnter}, 1, 0},
      {"End", 1, {kKeyEnd, kKeyEnter}, 4, 0},
  };
  std::vector<std::pair<bool, KeyCase>> all;
  for (const KeyCase& keyCase : cases) all.push_back({true, keyCase});
  return all;
}

std::string KeyCaseName(const ::testing::TestParamInfo<std::pair<bool, KeyCase>>& info) {
  return CaseName(info.param.second.what);
}

INSTANTIATE_TEST_SUITE_P(MainMenu, MenuKeys, ::testing::ValuesIn(MainMenuCases()), KeyCaseName);
INSTANTIATE_TEST_SUITE_P(PrinterMenu, MenuKeys, ::testing::ValuesIn(PrinterMenuCases()),
                         KeyCaseName);

TEST_F(MenuTest, HighlightFollowsTheKeys) {
  backend.AddKeys({kKeyDown, kKeyEsc, kKeyEnter});
  backend.RecordScreens();
  int choice = 1, code = -1;
  RunMenu(MainMenuRecord(), 1, choice, code);
  const ScreenBuffer& afterDown = backend.ScreenAtKey(kKeyEsc);
  EXPECT_EQ(afterDown.At(25, 9).glyph, ' ');
  EXPECT_EQ(BgOn(afterDown, 26, 9), 1);
  EXPECT_EQ(afterDown.At(25, 10).glyph, 16);
  EXPECT_EQ(BgOn(afterDown, 26, 10), 4);
  const ScreenBuffer& afterEsc = backend.ScreenAtKey(kKeyEnter);
  EXPECT_EQ(afterEsc.At(25, 17).glyph, 16);
  EXPECT_EQ(FgOn(afterEsc, 30, 17), 15);
  EXPECT_EQ(afterEsc.At(25, 10).glyph, ' ');
}

TEST_F(MenuTest, RemoveAfterRestoresTheScreenUnderMenuAndShadow) {
  WriteAt(18, 19, 14, 4, "under the shadow");
  const ScreenBuffer before = TheScreen();
  backend.AddKeys({kKeyDown, kKeyEnter});
  int choice = 1, code = -1;
  RunMenu(MainMenuRecord(), 1, choice, code);
  EXPECT_TRUE(TheScreen() == before);
  EXPECT_EQ(OpenPanelCount(), 0);
}

TEST_F(MenuTest, WithoutRemoveAfterTheMenuStaysDrawn) {
  backend.AddKeys({kKeyDown, kKeyEnter});
  int choice = 1, code = -1;
  RunMenu(MainMenuRecord(), 0, choice, code);
  EXPECT_EQ(Row(10, 25, 55),
            "\x10"
            "F2    Setup Hockey Pool       ");
  EXPECT_EQ(OpenPanelCount(), 0);
}

TEST_F(MenuTest, LabelStylesOneAndTwoAndAFramedBox) {
  MenuRecord menu;
  menu.items[1] = "Alpha";
  menu.items[2] = "Beta";
  menu.items[3] = "Gamma";
  menu.itemCount = 3;
  menu.labelStyle = 2;
  menu.left = 10;
  menu.top = 3;
  menu.boxStyle = 2;
  menu.margin = 1;
  menu.allowEsc = true;
  backend.AddKeys({'c'});
  backend.RecordScreens();
  int choice = 1, code = -1;
  RunMenu(menu, 1, choice, code);
  EXPECT_EQ(choice, 3);
  const ScreenBuffer& shown = backend.ScreenAtKey('c');
  // Edge, margin, marker, "A Alpha" (7 wide), margin, edge.
  EXPECT_EQ(RowText(shown, 3, 10, 21), "\xC9" + std::string(10, '\xCD') + "\xBB");
  EXPECT_EQ(RowText(shown, 4, 10, 21),
            "\xBA \x10"
            "A Alpha \xBA");
  EXPECT_EQ(RowText(shown, 6, 10, 21), "\xBA  C Gamma \xBA");
  EXPECT_EQ(RowText(shown, 7, 10, 21), "\xC8" + std::string(10, '\xCD') + "\xBC");

  menu.labelStyle = 1;
  backend.AddKeys({'2'});
  RunMenu(menu, 1, choice, code);
  EXPECT_EQ(choice, 2);
  EXPECT_EQ(RowText(backend.ScreenAtKey('2'), 5, 13, 18), "2 Beta");
}

struct BoxCase {
  int boxStyle;
  unsigned char topLeft;  // the glyph at the box's corner
  bool shadow;
};

class MenuBoxes : public MenuTest, public ::testing::WithParamInterface<BoxCase> {};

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
  int choice = 1, code = -1;
  RunMenu(menu, 1, choice, code);
  EXPECT_EQ(choice, 2);
  const ScreenBuffer& shown = backend.ScreenAtKey(kKeyRight);
  EXPECT_EQ(shown.At(10, 5).glyph, box.topLeft);
  // No label, no margin: edge, marker, "One", a gap of two, "Two", edge.
  EXPECT_EQ(RowText(shown, 6, 12, 19), "One  Two");
  EXPECT_EQ(shown.At(11, 6).glyph, 16);
  const Cell& besideTheBox = shown.At(9, 6);
  EXPECT_EQ(besideTheBox.glyph == ' ' && BackgroundOf(besideTheBox.attribute) == 0, box.shadow);
  EXPECT_EQ(backend.ScreenAtKey(kKeyEnter).At(16, 6).glyph, 16);
}

INSTANTIATE_TEST_SUITE_P(Styles, MenuBoxes,
                         ::testing::Values(BoxCase{0, ' ', false}, BoxCase{1, 218, false},
                                           BoxCase{2, 201, false}, BoxCase{3, 214, false},
                                           BoxCase{4, 213, false}, BoxCase{5, 223, true},
                                           BoxCase{6, 218, true}, BoxCase{7, 201, true},
                                           BoxCase{8, 214, true}, BoxCase{9, 213, true}),
                         [](const auto& info) {
                           return "Style" + std::to_string(info.param.boxStyle);
                         });

}  // namespace
