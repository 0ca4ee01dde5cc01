/*
 * Runs the main menu on the in-memory screen with a script of keys and checks what was shown, what
 * the run flags say and what reached the disk. The keys are queued before the run, and the backend
 * keeps the screen as it stood when each key was taken, so a test looks at a moment by naming the
 * key that ended it, with a number when that key occurs more than once. A script has to end the
 * run itself, usually with 9 for Quit and q for the exit screen. The pool and its flags are
 * globals that a test sets before the run and reads after it.
 */
#include "app/main_menu.h"

#include <vector>

#include "app/program_saves.h"
#include "tests/app/app_fixture.h"
#include "tests/store/faulty_file_ops.h"
#include "ui/keys.h"

namespace {

constexpr const char* kNoPool = "No File loaded! Hit any key to return to Main Menu.";
constexpr const char* kAlreadyLoaded =
    "Hockey Pool already loaded!  Hit any key to return to Main Menu.";
constexpr const char* kAlreadyCreated =
    "Hockey Pool already created!  Hit any key to return to Main Menu.";

class MainMenuTest : public AppTest {
 protected:
  // Item 1 stands in row 9 and item 9 in row 17. Both the pointer in column 25 and the red
  // background beside it must be there.
  static bool HighlightOn(const ScreenBuffer& screen, int item) {
    return screen.At(25, 8 + item).glyph == 16 &&
           BackgroundOf(screen.At(26, 8 + item).attribute) == 4;
  }
  // Looks at row 24 alone, so it also holds while a message about a failed save covers row 25.
  static bool ShowsExitScreen(const ScreenBuffer& screen) {
    return RowText(screen, 24, 25, 54) == "Thank you for using Pucktally!";
  }
};

TEST_F(MainMenuTest, TheRecordHasTheNineItemsBehindTheirLabels) {
  MenuRecord menu;
  BuildMainMenu(menu);
  // Items are numbered from 1, so items[9] is the last one and has the same number as its key.
  EXPECT_EQ(menu.itemCount, 9);
  EXPECT_EQ(menu.items[1], "   Load Hockey Pool");
  EXPECT_EQ(menu.items[5], "   View Top Scoring Players");
  EXPECT_EQ(menu.items[9], "   Quit");
  backend.AddKeys({'9', 'q'});
  RunMainMenu();
  const ScreenBuffer& menuShown = backend.ScreenAtKey('9');
  EXPECT_EQ(RowText(menuShown, 1, 1, 80), std::string(80, '\xB1'));
  EXPECT_EQ(ForegroundOf(menuShown.At(1, 1).attribute), 15);
  EXPECT_EQ(BackgroundOf(menuShown.At(80, 25).attribute), 1);
  EXPECT_EQ(RowText(menuShown, 9, 26, 47), "F1    Load Hockey Pool");
  EXPECT_EQ(RowText(menuShown, 16, 26, 48), "F8    About Pucktally  ");
  EXPECT_EQ(menuShown.cursorShape, CursorShape::Hidden);
}

struct RefusalCase {
  const char* what;
  bool poolInMemory;
  int key;
  const char* message;
};

class Refusals : public MainMenuTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, ShowTheirMessageAtRow25AndBringTheMenuBackOnItem1) {
  const RefusalCase& refusal = GetParam();
  // Sets only the flag and leaves thePool empty. The guards go by the flag, and an empty pool
  // afterwards shows that the refused item neither loaded nor set up anything.
  if (refusal.poolInMemory) NotePoolInMemory();
  // The Down key first moves the highlight off item 1, so that finding it there afterwards proves
  // the menu was started afresh. The x only dismisses the message.
  backend.AddKeys({kKeyDown, refusal.key, 'x', '9', 'q'});
  RunMainMenu();

  // All five keys of the script were needed: one to move, the refused one, one for the message and
  // two to quit.
  ASSERT_EQ(backend.KeysTaken(), 5u);
  const ScreenBuffer& message = backend.ScreenAtKey('x');
  EXPECT_TRUE(
      ShowsMessage(message, {25, 2, refusal.message, {14, 4}}, kBackdropCell, kBackdropCell));
  const ScreenBuffer& menuAgain = backend.ScreenAtKey('9');
  EXPECT_TRUE(HighlightOn(menuAgain, 1));
  EXPECT_EQ(RowText(menuAgain, 25, 1, 80), std::string(80, '\xB1'));
  EXPECT_TRUE(thePool == PoolState{}) << "a refused item does nothing";
  EXPECT_EQ(poolInMemory, refusal.poolInMemory);
}

// Function keys follow one another from kKeyF1, so kKeyF1 + 3 is F4 and picks the same item as the
// digit 4.
INSTANTIATE_TEST_SUITE_P(
    Guards, Refusals,
    ::testing::Values(RefusalCase{"update by 3 without a pool", false, '3', kNoPool},
                      RefusalCase{"leaders by F4 without a pool", false, kKeyF1 + 3, kNoPool},
                      RefusalCase{"top scorers by 5 without a pool", false, '5', kNoPool},
                      RefusalCase{"person stats by F6 without a pool", false, kKeyF1 + 5, kNoPool},
                      RefusalCase{"printer by 7 without a pool", false, '7', kNoPool},
                      RefusalCase{"load by 1 with a pool", true, '1', kAlreadyLoaded},
                      RefusalCase{"load by F1 with a pool", true, kKeyF1, kAlreadyLoaded},
                      RefusalCase{"setup by 2 with a pool", true, '2', kAlreadyCreated}),
    NamedByWhat());

TEST_F(MainMenuTest, LoadingWhenAPoolIsLoadedReadsNothing) {
  SaveOnDisk(SmallPool());
  // The first 1 loads and the second is refused. The screen at the second 1 is therefore the menu
  // right after the load.
  backend.AddKeys({'1', '1', 'x', '9', 'q'});
  RunMainMenu();
  EXPECT_TRUE(thePool == SmallPool());
  EXPECT_TRUE(poolInMemory);
  EXPECT_TRUE(HighlightOn(backend.ScreenAtKey('1', 2), 1)) << "a successful load shows no message";
  EXPECT_TRUE(ShowsMessage(backend.ScreenAtKey('x'), {25, 2, kAlreadyLoaded, {14, 4}}));
}

TEST_F(MainMenuTest, AFailedLoadLeavesTheItemsThatNeedAPoolRefused) {
  // Enter takes the highlighted first item, Load, which fails in the empty directory. The 4 then
  // asks for an item that needs a pool, so the two x keys dismiss two different messages.
  backend.AddKeys({kKeyEnter, 'x', '4', 'x', '9', 'q'});
  RunMainMenu();
  EXPECT_TRUE(ShowsMessage(backend.ScreenAtKey('x'),
                           {25, 2, "No Hockey Pool has been previously saved!!!", {14, 4}}));
  EXPECT_TRUE(ShowsMessage(backend.ScreenAtKey('x', 2), {25, 2, kNoPool, {14, 4}}));
  EXPECT_FALSE(poolInMemory);
}

TEST_F(MainMenuTest, EscMovesToQuitTwiceWithoutChangeAndEnterQuits) {
  backend.AddKeys({kKeyDown, kKeyEsc, kKeyEsc, kKeyEnter, 'q'});
  RunMainMenu();
  // The screen at the second Esc shows what the first one did, and the screen at Enter what the
  // second one did; they must be equal.
  const ScreenBuffer& afterFirstEsc = backend.ScreenAtKey(kKeyEsc, 2);
  EXPECT_TRUE(HighlightOn(afterFirstEsc, 9));
  EXPECT_TRUE(backend.ScreenAtKey(kKeyEnter) == afterFirstEsc);
  EXPECT_TRUE(ShowsExitScreen(backend.ScreenAtKey('q')));
  EXPECT_TRUE(quitRequested);
}

struct QuitCase {
  const char* what;
  std::vector<int> keys;
};

// Each case's last key is the one that quits; those before it only move the highlight. No Enter
// follows, so the q must already belong to the exit screen.
class QuitKeys : public MainMenuTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitKeys, QuitAtOnceFromAnyHighlight) {
  for (int key : GetParam().keys) backend.AddKeys({key});
  backend.AddKeys({'q'});
  RunMainMenu();
  EXPECT_TRUE(quitRequested);
  EXPECT_TRUE(ShowsExitScreen(backend.ScreenAtKey('q')));
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    F9AndDigit9, QuitKeys,
    ::testing::Values(QuitCase{"F9 on the first item", {kKeyF1 + 8}},
                      QuitCase{"digit 9 on the first item", {'9'}},
                      QuitCase{"F9 on the third item", {kKeyDown, kKeyDown, kKeyF1 + 8}},
                      QuitCase{"digit 9 on the eighth item", {kKeyEnd, kKeyUp, '9'}}),
    NamedByWhat());

TEST_F(MainMenuTest, F10AndDigit0DoNothing) {
  backend.AddKeys({kKeyF10, '0', '9', 'q'});
  RunMainMenu();
  const ScreenBuffer& menu = backend.ScreenAtKey(kKeyF10);
  // The screen at 0 is the menu after F10, and the screen at 9 the menu after 0; both must equal
  // the one before either key.
  EXPECT_TRUE(backend.ScreenAtKey('0') == menu);
  EXPECT_TRUE(backend.ScreenAtKey('9') == menu);
  EXPECT_TRUE(ShowsExitScreen(backend.ScreenAtKey('q')));
}

TEST_F(MainMenuTest, AHundredOperationsNeverFillThePanelStack) {
  // About takes two keys before the menu returns, so each round needs three and the hundredth a
  // belongs to the last round. A panel left open in each round would add up to a hundred.
  for (int run = 0; run < 100; ++run) backend.AddKeys({'8', 'a', 'b'});
  backend.AddKeys({'9', 'q'});
  RunMainMenu();
  EXPECT_EQ(OpenPanelCount(), 0) << "the About panels (and the exit screen's) were discarded";
  const ScreenBuffer& lastAbout = backend.ScreenAtKey('a', 100);
  EXPECT_EQ(lastAbout.At(1, 1).glyph, 218);
  EXPECT_TRUE(ShowsMessage(lastAbout, {24, 2, "Hit any key to continue.", {14, 4}}));
  EXPECT_TRUE(HighlightOn(backend.ScreenAtKey('9'), 1));
}

TEST_F(MainMenuTest, QuitSavesAChangedPoolAfterTheExitScreen) {
  thePool = SmallPool();
  NotePoolInMemory();
  NotePoolChanged();
  backend.AddKeys({'9'});
  backend.AddIdle(1000);
  backend.AddKeys({'q'});
  RunMainMenu();
  const ScreenBuffer& exitScreen = backend.ScreenAtKey('q');
  EXPECT_TRUE(ShowsExitScreen(exitScreen));
  // Pool and flags are cleared first, so that what is found after LoadPool can only have come from
  // the files.
  thePool = PoolState{};
  ResetRunFlags();
  LoadPool();
  EXPECT_TRUE(poolInMemory);
  EXPECT_TRUE(thePool == SmallPool());
}

// After the message the main menu comes back with the pool still changed, so the user can
// make room on the drive and Quit again; the same pool failing again ends the run, so a
// folder that can never be written does not hold the user in the program.
TEST_F(MainMenuTest, AFailedSaveAtQuitBringsTheMenuBackUntilTheSamePoolFailsAgain) {
  thePool = SmallPool();
  NotePoolInMemory();
  NotePoolChanged();
  FaultyFileOps brokenDisk;
  brokenDisk.stopAfter = 0;  // every file call fails
  ScopedFileOps installed(brokenDisk);
  // Each attempt takes three keys: 9 picks Quit, q leaves the exit screen, and x or y answers the
  // message. After x the menu is back and takes the second 9; after y the run is over, with no key
  // left.
  backend.AddKeys({'9', 'q', 'x', '9', 'q', 'y'});
  RunMainMenu();
  EXPECT_EQ(backend.KeysLeft(), 0u);
  for (const int messageKey : {'x', 'y'}) {
    const ScreenBuffer& message = backend.ScreenAtKey(messageKey);
    EXPECT_TRUE(ShowsExitScreen(message));
    EXPECT_TRUE(ShowsMessage(message, {25, 2, "Error while saving. Please check drive.", {14, 4}}));
  }
  const ScreenBuffer& menuAgain = backend.ScreenAtKey('9', 2);
  EXPECT_TRUE(HighlightOn(menuAgain, 1));
  EXPECT_EQ(RowText(menuAgain, 25, 1, 80), std::string(80, '\xB1'));
  EXPECT_TRUE(quitRequested);
  // Quitting does not clear the flag, since the pool never reached the disk.
  EXPECT_TRUE(poolChanged);
  EXPECT_TRUE(thePool == SmallPool());
  EXPECT_TRUE(ShowsExitScreen(TheScreen()));
  EXPECT_TRUE(DirectoryListing().empty());
}

TEST_F(MainMenuTest, AQuitAfterAFailedSaveSavesThePoolOnceThereIsRoom) {
  thePool = SmallPool();
  NotePoolInMemory();
  NotePoolChanged();
  FaultyFileOps fullDisk;
  // Calls are counted from 1 and only that one fails, so the second Quit saves through working
  // calls without the pool being touched in between.
  fullDisk.failCalls = {1};  // the first Quit's save fails at its first call
  ScopedFileOps installed(fullDisk);
  backend.AddKeys({'9', 'q', 'x', '9', 'q'});
  RunMainMenu();
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_TRUE(ShowsMessage(backend.ScreenAtKey('x'),
                           {25, 2, "Error while saving. Please check drive.", {14, 4}}));
  EXPECT_TRUE(quitRequested);
  EXPECT_EQ(PoolFilesOnDisk(), FilesOf(SmallPool()));
}

// The answer depends on the pool in memory compared with the one last offered for: the same pool
// gets one yes and then no, while a single goal more makes it a new pool with a yes of its own.
TEST_F(MainMenuTest, AnotherQuitIsOfferedOnceForEachPoolWhoseSaveFailed) {
  thePool = SmallPool();
  EXPECT_TRUE(OfferAnotherQuit());
  EXPECT_FALSE(OfferAnotherQuit()) << "nothing changed since";
  thePool.players[1].stats[StatCategory::Goals] += 1;  // an update since
  EXPECT_TRUE(OfferAnotherQuit());
  EXPECT_FALSE(OfferAnotherQuit());
  ForgetProgramSaves();
  EXPECT_TRUE(OfferAnotherQuit()) << "a new run";
}

TEST_F(MainMenuTest, LoadViewAndQuitWriteNothing) {
  SaveOnDisk(SmallPool());
  const auto before = DirectoryContents();
  backend.AddKeys({'1', '4', '8', 'a', 'b', '9', 'q'});
  RunMainMenu();
  EXPECT_TRUE(poolInMemory);
  EXPECT_FALSE(poolChanged);
  // Names are compared as well as bytes, so even a new lock file or history folder would show.
  EXPECT_EQ(DirectoryContents(), before);
}

TEST_F(MainMenuTest, AboutWorksWithAndWithoutAPool) {
  SaveOnDisk(SmallPool());
  // About is opened once before the load and once after it, which is why its screen is looked up
  // at the first and at the second a.
  backend.AddKeys({'8', 'a', 'b', '1', '8', 'a', 'b', '9', 'q'});
  RunMainMenu();
  EXPECT_TRUE(ShowsMessage(backend.ScreenAtKey('a'), {24, 2, "Hit any key to continue.", {14, 4}}));
  EXPECT_TRUE(
      ShowsMessage(backend.ScreenAtKey('a', 2), {24, 2, "Hit any key to continue.", {14, 4}}));
  EXPECT_TRUE(HighlightOn(backend.ScreenAtKey('9'), 1));
}

TEST_F(MainMenuTest, ARunThatQuitsAtOnceWritesNothingAndEndsOnTheLastRow) {
  backend.AddKeys({'9', '9', 'q'});  // the first 9 only ends the start-up screen
  // Unlike RunMainMenu, this goes through the start-up screen, which takes a key of its own.
  RunPucktally();
  ASSERT_EQ(backend.KeysTaken(), 3u);
  EXPECT_TRUE(HighlightOn(backend.ScreenAtKey('9', 2), 1));
  EXPECT_TRUE(DirectoryListing().empty());
  EXPECT_TRUE(ShowsExitScreen(TheScreen()));
  // Read after the run has ended: the cursor, hidden while the menu is up, is visible again at the
  // start of the last row.
  EXPECT_EQ(TheScreen().cursorColumn, 1);
  EXPECT_EQ(TheScreen().cursorRow, 25);
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Underline);
}

TEST_F(MainMenuTest, AKeyOnTheStartupScreenIsNotTakenAsAMenuChoice) {
  // The message tells who took the 3. Had the menu taken it, x would find the refusal for a
  // missing pool; instead Enter chose Load on item 1, which finds nothing saved.
  backend.AddKeys({'3', kKeyEnter, 'x', '9', 'q'});
  RunPucktally();
  EXPECT_TRUE(ShowsMessage(backend.ScreenAtKey('x'),
                           {25, 2, "No Hockey Pool has been previously saved!!!", {14, 4}}));
}

}  // namespace
