/*
 * Drives the main menu with scripted keys to open each report screen on a pool loaded from disk.
 * Each case gives the keys and a text to find on the report; the one test body adds loading before
 * them and quitting after them. It then checks the captured screens, the pool in memory and the
 * files.
 */
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "store/pool_files.h"
#include "tests/reports/report_fixture.h"
#include "tests/store/pool_test_support.h"

namespace {

struct MenuReportCase {
  const char* what;
  // The last must be kCloseKey, because the test finds the report's screen by that key.
  std::vector<int> keys;  // from the choice of the item to the key that ends the report
  const char* shows;      // a text of the report's screen
  int row;
};

class ReportsFromTheMainMenu : public PoolFilesTest,
                               public ::testing::WithParamInterface<MenuReportCase> {};

TEST_P(ReportsFromTheMainMenu, RunOnALoadedPoolAndComeBackToTheMenu) {
  thePool = SmallPool();
  ASSERT_TRUE(WritePoolFiles());
  // Emptied so that the pool the reports show can only have come from the files, through key 1.
  thePool = PoolState{};
  const std::vector<Bytes> filesBefore = PoolFilesOnDisk();

  backend.AddKeys({'1'});
  for (int key : GetParam().keys) backend.AddKeys({key});
  backend.AddKeys({'9', 'q'});
  RunMainMenu();

  // A leftover key would mean that a screen closed early or the menu ended before its script did.
  EXPECT_EQ(backend.KeysLeft(), 0u);
  const ScreenBuffer& report = backend.ScreenAtKey(kCloseKey);
  const std::string shows = GetParam().shows;
  EXPECT_NE(RowText(report, GetParam().row).find(shows), std::string::npos)
      << GlyphPicture(report, 1, 1, 80, 25);
  const ScreenBuffer& menuAgain = backend.ScreenAtKey('9');
  EXPECT_EQ(RowText(menuAgain, 9, 26, 47), "F1    Load Hockey Pool");
  EXPECT_EQ(menuAgain.At(25, 9).glyph, 16) << "the highlight is back on item 1";
  EXPECT_EQ(RowText(menuAgain, 1), std::string(80, '\xB1'));
  EXPECT_TRUE(thePool == SmallPool());
  EXPECT_FALSE(poolChanged);
  EXPECT_EQ(PoolFilesOnDisk(), filesBefore) << "Quit after viewing writes nothing";
}

// For the unknown name, the screen at the closing key is the one with the message on row 25, as no
// report opens.
INSTANTIATE_TEST_SUITE_P(
    Items, ReportsFromTheMainMenu,
    ::testing::Values(
        MenuReportCase{"item 4 the pool leaders", {'4', kCloseKey}, "Hockey Pool Leaders", 2},
        MenuReportCase{"F4 the pool leaders", {kKeyF1 + 3, kCloseKey}, "1. Alice", 6},
        MenuReportCase{"item 5 the top scorers", {'5', kCloseKey}, "Hockey Player Scoring", 2},
        MenuReportCase{"F5 the top scorers", {kKeyF1 + 4, kCloseKey}, "1. STL Ann Shared", 6},
        MenuReportCase{
            "item 6 a persons stats", {'6', 'b', 'o', 'b', kKeyEnter, kCloseKey}, "Bob", 1},
        MenuReportCase{"item 6 with a name no one has",
                       {'6', 'x', kKeyEnter, kCloseKey},
                       "Person Not FOUND! Hit any key to continue.",
                       25}),
    NamedByWhat());

}  // namespace
