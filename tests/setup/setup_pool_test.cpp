/*
 * Runs whole pool setups from queued keys, for the most part through the main menu, and checks the
 * screens, the four pool files and the season's history. ChooseSetup and ChooseQuit queue the
 * keys, RunMainMenu uses them up, and LoadedInAFreshRun clears the memory and reads the files
 * back, so that a test sees what was really saved. Further fixtures make the setup's own save
 * fail, or let the keys run out in the middle, which stands for a closed terminal. After that
 * SaveCompletedUpdate has to save what the run had finished. The flags poolInMemory and
 * poolChanged and the pool itself are global, so the order of these calls matters.
 */
#include "setup/setup_pool.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/hangup_save.h"
#include "app/main_menu.h"
#include "app/run_state.h"
#include "pool/pool_state.h"
#include "season/generations.h"
#include "store/pool_files.h"
#include "tests/setup/setup_test_support.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"
#include "tests/support/case_name.h"
#include "ui/keys.h"

namespace {

// Both people pick the same player, typed in different capitals but with the same team, so four
// picks make three players. The other names are in mixed capitals to show how they are stored.
const std::vector<TypedPerson> kTwoPeople = {
    {"aNN lee", {{"WAYNE GRETZKY", 6}, {"mario lemieux", 19}}},
    {"bo", {{"wayne gretzky", 6}, {"ray bourque", 12}}},
};
// Goals 2, assists 1, shutouts 5, the rest without points (display order).
const TypedWeights kSomeWeights = {2, 1, kNoPoints, kNoPoints, kNoPoints, kNoPoints, 5};

class SetupPoolTest : public PoolFilesTest {
 protected:
  // The keys of the main menu's item 2 and a whole setup.
  void ChooseSetup(const std::vector<TypedPerson>& people, const TypedWeights& weights) {
    // Queues keys and runs nothing; the quit keys must be queued after these and before
    // RunMainMenu.
    backend.AddKeys({'2'});
    AddSetupKeys(backend, people, weights);
  }
  // F9, since a 9 may be typed for a team.
  void ChooseQuit() { backend.AddKeys({kKeyF1 + 8, kKeyEsc}); }

  // The pool as the run ends, and as a fresh run loads it from the files.
  static PoolState LoadedInAFreshRun() {
    // Without the reset the pool still in memory could pass for one read from the files.
    ResetRunState();
    LoadPool();
    // EXPECT and not ASSERT, since an ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(poolInMemory);
    return thePool;
  }
  static std::vector<size_t> FileSizes() {
    std::vector<size_t> sizes;
    for (const Bytes& file : PoolFilesOnDisk()) sizes.push_back(file.size());
    return sizes;
  }
};

TEST_F(SetupPoolTest, APoolTypedInLoadsBackInAFreshRunAsTyped) {
  ChooseSetup(kTwoPeople, kSomeWeights);
  ChooseQuit();
  RunMainMenu();
  // A key left over would mean that a prompt the keys were meant for did not appear.
  EXPECT_EQ(backend.KeysLeft(), 0u);
  // The sizes do not depend on the pool: the largest one gives the same four.
  EXPECT_EQ(FileSizes(), (std::vector<size_t>{20, 7, 20790, 30000}));

  const PoolState pool = LoadedInAFreshRun();
  EXPECT_EQ(pool.personCount, 2);
  EXPECT_EQ(pool.picksPerPerson, 2);
  EXPECT_EQ(pool.persons[1].name.Text(), "Ann Lee");
  EXPECT_EQ(pool.persons[2].name.Text(), "Bo");
  EXPECT_EQ(pool.persons[1].picks[1].Text(), "Wayne Gretzky");
  EXPECT_EQ(pool.persons[1].picks[2].Text(), "Mario Lemieux");
  EXPECT_EQ(pool.persons[2].picks[1].Text(), "Wayne Gretzky");
  EXPECT_EQ(pool.persons[2].picks[2].Text(), "Ray Bourque");
  EXPECT_EQ(pool.persons[1].pickTeams[2], 19);
  EXPECT_EQ(pool.persons[2].pickTeams[2], 12);
  // Weights typed as kNoPoints must leave their category as a new ScoringRules has it, so just the
  // three with points are set here.
  ScoringRules rules;
  rules.enabled[StatCategory::Goals] = rules.enabled[StatCategory::Assists] =
      rules.enabled[StatCategory::Shutouts] = true;
  rules.weight[StatCategory::Goals] = 2;
  rules.weight[StatCategory::Assists] = 1;
  rules.weight[StatCategory::Shutouts] = 5;
  EXPECT_TRUE(pool.rules == rules);
  ASSERT_EQ(pool.playerCount, 3);
  // The players are in order of team, 6, 12 and 19, not in the order typed, and Wayne Gretzky is
  // there once.
  const std::pair<const char*, int> roster[] = {
      {"Wayne Gretzky", 6}, {"Ray Bourque", 12}, {"Mario Lemieux", 19}};
  // The pool's players count from 1 and this array from 0.
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(pool.players[j].name.Text(), roster[j - 1].first) << "player " << j;
    EXPECT_EQ(pool.players[j].team, roster[j - 1].second) << "player " << j;
    EXPECT_TRUE(pool.players[j].active) << "player " << j;
    EXPECT_EQ(pool.players[j].points, 0) << "player " << j;
  }
}

TEST_F(SetupPoolTest, OpensItsPanelAndEndsWithTheCompletionAndTheBlinkingSavePrompt) {
  // A patterned backdrop, so that a panel which did not put back what it covered would show up in
  // the comparison at the end.
  FillArea(1, 1, 80, 25, kBackdropColours, kBackdropShade);
  CursorOff();
  const ScreenBuffer before = TheScreen();
  // No menu key comes first, since SetupPool is called directly. One person with one pick keeps
  // the progress lines few enough to compare whole.
  AddSetupKeys(backend, {{"al", {{"bo", 3}}}}, kSomeWeights);
  SetupPool();
  EXPECT_EQ(backend.KeysLeft(), 0u);

  const ScreenBuffer& size = backend.ScreenAtKey('1');
  EXPECT_EQ(GlyphPicture(size, 1, 1, 80, 3), R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                              Setup Hockey Pool                               ║
║                                                                              ║
)");
  // The border and 30 blanks, the 17 letters of the title in colour 4, then 31 blanks and the
  // border: 80 cells.
  EXPECT_EQ(ForegroundPicture(size, 1, 2, 80, 2),
            "\nB" + std::string(30, 'B') + std::string(17, '4') + std::string(31, 'B') + "B\n");
  EXPECT_EQ(BackgroundPicture(size, 1, 2, 80, 2), "\n" + std::string(80, '1') + "\n");

  const ScreenBuffer& complete =
      backend.ScreenShowing("Hockey Pool Setup Complete.  Hit any key for Main Menu.");
  EXPECT_EQ(GlyphPicture(complete, 1, 10, 58, 24), R"(
║Pucktally is setting itself up.                          
║This may take awhile.  Please be patient.                
║                                                         
║                                                         
║Initializing Person # 1                                  
║Done!                                                    
║Setting up Hockey Player # 1                             
║Done!                                                    
║                                                         
║Done!                                                    
║Initializing Hockey Player # 1                           
║Done!                                                    
║                                                         
║Hockey Pool Setup Complete.  Hit any key for Main Menu.  
║                                                         
)");
  EXPECT_TRUE(ShowsMessage(
      complete, {23, 2, "Hockey Pool Setup Complete.  Hit any key for Main Menu.", {14, 4}}));

  const ScreenBuffer& save =
      backend.ScreenShowing("Prepare to SAVE your hockey pool.  Hit ANY key to save.");
  EXPECT_EQ(GlyphPicture(save, 1, 23, 58, 24), R"(
║                                                         
║Prepare to SAVE your hockey pool.  Hit ANY key to save.  
)") << "after the completion message, which is taken off";
  EXPECT_TRUE(ShowsMessage(
      save, {24, 2, "Prepare to SAVE your hockey pool.  Hit ANY key to save.", {4, 15}}, kPanelSide,
      kPanelBlank + kPanelBlank));

  // The cells alone do not tell of a panel left open or a cursor left showing, so those are
  // checked separately.
  EXPECT_EQ(OpenPanelCount(), 0);
  EXPECT_TRUE(TheScreen().cells == before.cells) << "the panel is closed";
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Hidden);
  EXPECT_FALSE(poolChanged);
}

TEST_F(SetupPoolTest, ReplacesThePoolFilesOfAnEarlierRunWithoutAQuestion) {
  // Written and then forgotten by the reset, so the run starts with pool files on disk and none in
  // memory.
  thePool = FullPool();
  ASSERT_TRUE(WritePoolFiles());
  ResetRunState();
  ChooseSetup(kTwoPeople, kSomeWeights);
  ChooseQuit();
  RunMainMenu();
  EXPECT_EQ(backend.KeysLeft(), 0u) << "no key beyond the setup's own";
  EXPECT_EQ(FileSizes(), (std::vector<size_t>{20, 7, 20790, 30000}));
  EXPECT_EQ(LoadedInAFreshRun().persons[1].name.Text(), "Ann Lee");
}

TEST_F(SetupPoolTest, TheSetupsSaveIsTheFirstGenerationOfTheSeason) {
  ChooseSetup(kTwoPeople, kSomeWeights);
  ChooseQuit();
  RunMainMenu();
  EXPECT_EQ(GenerationsKept(), (std::vector<KeptGeneration>{{"setup", true}}));
}

TEST_F(SetupPoolTest, ASavedSetupIsNotWrittenAgainAtQuit) {
  FaultyFileOps disk;
  // Put in place before the menu runs, so that the log holds the file calls of both the setup and
  // Quit.
  ScopedFileOps logged(disk);
  ChooseSetup(kTwoPeople, kSomeWeights);
  ChooseQuit();
  RunMainMenu();
  EXPECT_FALSE(poolChanged);
  // A save of the pool creates this file once, so the count is the number of saves: one by the
  // setup and none at Quit.
  EXPECT_EQ(std::count_if(disk.log.begin(), disk.log.end(),
                          [](const LoggedCall& call) {
                            return call.call == FileCall::Create && call.name == "PART1.PLX.new";
                          }),
            1);
}

class FailedSetupSave : public SetupPoolTest {
 protected:
  // Just the first call fails. A later save, at Quit or after a hang-up, meets a working disk and
  // can succeed.
  void SetUp() override {
    SetupPoolTest::SetUp();
    disk_.failCalls = {1};  // the first file call of the run is the setup's save
    ChooseSetup(kTwoPeople, kSomeWeights);
    backend.AddKeys({kKeyF10});  // ends the save-error message
  }

 private:
  // Must be declared before broken_, which is built from it and has to be gone before it is
  // destroyed.
  FaultyFileOps disk_;
  ScopedFileOps broken_{disk_};
};

TEST_F(FailedSetupSave, ShowsTheErrorClosesThePanelAndQuitWritesThePool) {
  ChooseQuit();
  RunMainMenu();
  // F10 is pressed nowhere else in this run, so it finds the screen with the error message.
  const ScreenBuffer& message = backend.ScreenAtKey(kKeyF10);
  EXPECT_EQ(GlyphPicture(message, 1, 24, 42, 25), R"(
║                                         
╚Error while saving. Please check drive.══
)") << "over the setup panel, which is still open";
  EXPECT_TRUE(ShowsMessage(message, {25, 2, "Error while saving. Please check drive.", {14, 4}}));
  EXPECT_EQ(RowText(backend.ScreenAtKey(kKeyF1 + 8), 9, 26, 47), "F1    Load Hockey Pool")
      << "back at the main menu";
  // The failed save must leave the pool in memory, or Quit would have nothing to write.
  EXPECT_TRUE(poolInMemory);
  EXPECT_EQ(FileSizes(), (std::vector<size_t>{20, 7, 20790, 30000})) << "written at Quit";
  EXPECT_EQ(LoadedInAFreshRun().persons[2].picks[2].Text(), "Ray Bourque");
}

// The season starts with the save that finally writes the pool set up.
TEST_F(FailedSetupSave, TheSaveAtQuitIsKeptAsTheSetupOfANewSeason) {
  // A pool of an earlier season, without history, put there past the failing calls.
  for (int part = 0; part < 4; ++part)
    WriteWholeFile(kPoolFileNames[part], FilesOf(SmallPool())[part]);
  ChooseQuit();
  RunMainMenu();
  // The generation is noted as a setup although Quit wrote it: what was being saved is still the
  // pool set up in this run.
  EXPECT_EQ(GenerationsKept(), (std::vector<KeptGeneration>{{"setup", true}}));
  EXPECT_TRUE(std::filesystem::exists("history")) << "and the earlier pool put aside";
  // Counts the folders put aside. The new season's own "history" has no hyphen and is not counted.
  int seasonsAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    seasonsAside += entry.path().filename().string().starts_with("history-");
  EXPECT_EQ(seasonsAside, 1);
}

TEST_F(FailedSetupSave, AClosedTerminalSavesThePoolAsQuitWould) {
  // The keys run out at the main menu: the terminal has gone away there.
  EXPECT_THROW(RunMainMenu(), std::runtime_error);
  // Four empty parts: the setup's save failed, and the menu ended before a Quit could try again.
  EXPECT_EQ(FileSizes(), (std::vector<size_t>{0, 0, 0, 0})) << "nothing saved yet";
  // The hang-up's save is called by hand here, as the exception has only ended the menu.
  EXPECT_TRUE(SaveCompletedUpdate(5000));
  EXPECT_EQ(LoadedInAFreshRun().persons[1].picks[2].Text(), "Mario Lemieux");
}

struct ClosedDuringSetup {
  const char* what;
  int keysPastThePeople;  // of the completion and save prompts; -1: closed during the picks
  bool saved;
};

class TerminalClosedDuringSetup : public SetupPoolTest,
                                  public ::testing::WithParamInterface<ClosedDuringSetup> {};

// The terminal goes away where the keys run out. From the moment the roster is built, the
// pool set up is saved as the setup's own save would save it: it replaces the pool of an
// earlier season, whose history is put aside; before that there is nothing to save.
TEST_P(TerminalClosedDuringSetup, SavesTheSetupOnceItsRosterIsBuilt) {
  const ClosedDuringSetup& row = GetParam();
  thePool = SmallPool();
  // Gives the earlier season a history of one generation, an update, which tells it apart from the
  // setup that may replace it.
  GenerationRequest earlier;
  earlier.kind = GenerationKind::Update;
  ASSERT_TRUE(WritePoolFilesInHistory(earlier));
  // The run must begin without a pool, so that anything saved later comes from the setup.
  thePool = PoolState{};
  const std::vector<Bytes> before = PoolFilesOnDisk();

  backend.AddKeys({'2'});
  // The keys are queued in parts and not with AddSetupKeys, so that they can stop at a chosen
  // prompt.
  AddSizeKeys(backend, 2, 2);
  AddRuleKeys(backend, kSomeWeights);
  // With 0 the keys end at the completion message. With 1 a space answers that message and they
  // end at the save prompt.
  if (row.keysPastThePeople >= 0) {
    AddPeopleKeys(backend, kTwoPeople);
    for (int key = 0; key < row.keysPastThePeople; ++key) backend.AddKeys({kKeySpace});
  } else {
    backend.AddText("Ann Lee\r ");  // the first name, then its picks' message
  }
  EXPECT_THROW(RunMainMenu(), std::runtime_error);
  EXPECT_TRUE(PoolFilesOnDisk() == before) << "nothing saved before the hang-up";
  // True is expected also where there was nothing to save, so the result alone does not show
  // whether a save was made; the files and the history do.
  EXPECT_TRUE(SaveCompletedUpdate(5000));

  int seasonsAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    seasonsAside += entry.path().filename().string().starts_with("history-");
  if (!row.saved) {
    // Closed during the picks, there is no roster yet: the earlier pool and its history must be
    // just as they were.
    EXPECT_TRUE(PoolFilesOnDisk() == before);
    EXPECT_EQ(GenerationsKept(), (std::vector<KeptGeneration>{{"update", true}}));
    EXPECT_EQ(seasonsAside, 0);
    return;
  }
  const PoolState saved = LoadedInAFreshRun();
  EXPECT_EQ(saved.personCount, 2);
  EXPECT_EQ(saved.persons[2].picks[2].Text(), "Ray Bourque");
  EXPECT_EQ(GenerationsKept(), (std::vector<KeptGeneration>{{"setup", true}}));
  // The one folder put aside is the earlier season's, and the new history starts with the setup.
  EXPECT_EQ(seasonsAside, 1);
}

INSTANTIATE_TEST_SUITE_P(Setup, TerminalClosedDuringSetup,
                         ::testing::Values(ClosedDuringSetup{"while the picks are typed", -1,
                                                             false},
                                           ClosedDuringSetup{"at the completion message", 0, true},
                                           ClosedDuringSetup{"at the save prompt", 1, true}),
                         NamedByWhat());

TEST_F(SetupPoolTest, TheLargestPoolInDescendingTeamsIsTypedInAndSaved) {
  HeadlessBackend quiet;  // thousands of keys: no screens are kept
  // Takes the place of the fixture's backend for this test, so the keys must be queued on quiet
  // and not through ChooseSetup.
  ScopedBackend installed(quiet);
  const std::vector<TypedPerson> people = LargestPoolInDescendingTeams();
  quiet.AddKeys({'2'});
  AddSetupKeys(quiet, people, {10, 10, 10, 10, 10, 10, 10});
  quiet.AddKeys({kKeyF1 + 8, kKeyEsc});
  RunMainMenu();
  EXPECT_EQ(quiet.KeysLeft(), 0u);
  EXPECT_EQ(FileSizes(), (std::vector<size_t>{20, 7, 20790, 30000}));
  const PoolState pool = LoadedInAFreshRun();
  ASSERT_EQ(pool.playerCount, kMaxPlayers);
  EXPECT_EQ(pool.persons[30].name.Text(), "Person 30");
  // 30 people with 20 picks each give 600 names, and the last pick of the last person is number
  // 600.
  EXPECT_EQ(pool.persons[30].picks[20].Text(), "Player 600");
  EXPECT_EQ(pool.persons[30].pickTeams[20], 1);
  // The teams go down as the names go up, so sorting by team brings the last names to the front.
  // Within a team the order typed is kept: team 1 starts with Player 576, and the highest team
  // ends with Player 25.
  EXPECT_EQ(pool.players[1].name.Text(), "Player 576");
  EXPECT_EQ(pool.players[kMaxPlayers].name.Text(), "Player 25");
  // Stops one short of the end, as each player is compared with the next. Equal teams are allowed,
  // since many players share one.
  for (int j = 1; j < kMaxPlayers; ++j)
    ASSERT_LE(pool.players[j].team, pool.players[j + 1].team) << "player " << j;
}

}  // namespace
