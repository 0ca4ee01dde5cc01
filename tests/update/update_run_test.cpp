/*
 * Drives the main menu with queued keys through load, update and quit or hang-up, then compares
 * the pool read back from disk with one worked out by hand. Each test starts with a small pool in
 * the files, an empty one in memory and the load key already queued. All keys must be queued
 * before the menu runs, since running out of them throws, which stands in for the hang-up.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "app/hangup_save.h"
#include "app/main_menu.h"
#include "pool/pool_state.h"
#include "season/generations.h"
#include "store/file_ops.h"
#include "store/pool_files.h"
#include "tests/store/pool_test_support.h"
#include "ui/keys.h"

namespace {

// SmallPool on disk, loaded from the main menu and updated with real keys: its five
// players (teams 5, 12, 13, 22, 23) asked for goals (weight 2) and assists (weight 1).
class UpdateRunTest : public PoolFilesTest {
 protected:
  void SetUp() override {
    PoolFilesTest::SetUp();
    thePool = SmallPool();
    ASSERT_TRUE(WritePoolFiles());
    // Emptied so that the update can only work on what the menu loads from the files.
    thePool = PoolState{};
    backend.AddKeys({'1'});
  }

  // An empty value queues Enter alone, which leaves the field as it is.
  void Type(std::string_view value) {
    backend.AddText(value);
    backend.AddKeys({kKeyEnter});
  }
  // Goals and assists of the five players, then Bo One's Boston Bruins eliminated.
  void FirstUpdate() {
    backend.AddKeys({'3'});
    // Goals then assists for each player in turn: 3 and 1 for the first, an empty field and 2 for
    // the second. The empty one counts as 0 goals.
    for (const char* value : {"3", "1", "", "2", "1", "0", "2", "2", "0", "0"}) Type(value);
    backend.AddKeys({'x', 'y'});
    Type("12");
    backend.AddKeys({'n'});
  }
  // What the first update leaves.
  static PoolState AfterFirstUpdate() {
    PoolState pool = SmallPool();
    const int16_t goals[] = {3, 0, 1, 2, 0};
    const int16_t assists[] = {1, 2, 0, 2, 0};
    for (int j = 1; j <= 5; ++j) {
      pool.players[j].stats[StatCategory::Goals] = goals[j - 1];
      pool.players[j].stats[StatCategory::Assists] = assists[j - 1];
      // The first player gets 2 * 3 + 1 = 7. Players count from 1, these arrays from 0.
      pool.players[j].points = static_cast<int16_t>(2 * goals[j - 1] + assists[j - 1]);
    }
    // Elimination takes no points away: the 2 of this player still count for the first person
    // below.
    pool.players[2].active = false;
    pool.persons[1].points = 7 + 2 + 2;  // Ann Shared, Bo One, Cy Two
    pool.persons[2].points = 7 + 6 + 0;  // Ann Shared, Di Three, Ed Four
    return pool;
  }
  // Replaces the pool in memory, so any check of what the run left there must come before this
  // call.
  static PoolState PoolOnDisk() {
    thePool = PoolState{};
    ResetRunFlags();
    LoadPool();
    EXPECT_TRUE(poolInMemory);
    return thePool;
  }
  // The run ends the way a hang-up ends it: while it waits for a key that never comes.
  void RunUntilTheKeysRunOut() {
    EXPECT_THROW(RunMainMenu(), std::runtime_error);
    // True is expected even when no update was completed and there is nothing to write.
    EXPECT_TRUE(SaveCompletedUpdate(5000));
  }
};

TEST_F(UpdateRunTest, TheSaveAtQuitIsKeptAsAnUpdateMadeFromThePoolLoaded) {
  FirstUpdate();
  backend.AddKeys({'9', 'q'});
  RunMainMenu();
  EXPECT_EQ(GenerationsKept(), (std::vector<KeptGeneration>{{"found", false}, {"update", true}}));
  const auto season = ListSeason(RealFileOps());
  // Stops the test here if the list is missing or short, before its entries are indexed below.
  ASSERT_TRUE(season && season->size() == 2);
  EXPECT_EQ((*season)[1].note->loaded, (*season)[0].name);
}

TEST_F(UpdateRunTest, LoadUpdateAndQuitWriteThePoolThatALaterRunLoads) {
  FirstUpdate();
  backend.AddKeys({'9', 'q'});
  RunMainMenu();
  EXPECT_TRUE(quitRequested);
  EXPECT_TRUE(thePool == AfterFirstUpdate());

  ResetRun();
  ScopedBackend laterRun{backend};
  EXPECT_FALSE(poolInMemory);
  EXPECT_TRUE(PoolOnDisk() == AfterFirstUpdate());
  EXPECT_FALSE(poolChanged);
}

TEST_F(UpdateRunTest, ASecondUpdateInTheSameRunSkipsTheEliminatedPlayerAndAddsToTheCounts) {
  FirstUpdate();
  backend.AddKeys({'3'});
  // Goals and assists for four players, as the eliminated second one is not asked.
  for (const char* value : {"1", "1", "1", "1", "1", "1", "1", "1"}) Type(value);
  backend.AddKeys({'x', 'n', '9', 'q'});
  RunMainMenu();
  EXPECT_EQ(backend.KeysLeft(), 0u) << "four players asked, not five";

  PoolState expected = AfterFirstUpdate();
  for (int j : {1, 3, 4, 5}) {
    expected.players[j].stats[StatCategory::Goals] += 1;
    expected.players[j].stats[StatCategory::Assists] += 1;
    // One goal and one assist: 2 * 1 + 1.
    expected.players[j].points += 3;
  }
  // Two of this person's three players are still active, so 11 becomes 17; all three of the
  // other's are, so 13 becomes 22.
  expected.persons[1].points += 3 + 3;
  expected.persons[2].points += 3 + 3 + 3;
  EXPECT_TRUE(PoolOnDisk() == expected);
}

TEST_F(UpdateRunTest, AHangUpAfterACompletedUpdateSavesThatUpdate) {
  FirstUpdate();
  RunUntilTheKeysRunOut();
  EXPECT_TRUE(PoolOnDisk() == AfterFirstUpdate());
}

TEST_F(UpdateRunTest, AHangUpHalfWayThroughTheFirstUpdateWritesNothing) {
  const std::vector<Bytes> before = PoolFilesOnDisk();
  backend.AddKeys({'3'});
  // Stops after the second player's assists, with three players still to be asked.
  for (const char* value : {"3", "1", "", "2"}) Type(value);
  RunUntilTheKeysRunOut();
  EXPECT_EQ(PoolFilesOnDisk(), before);
}

struct InterruptionCase {
  const char* what;
  std::vector<int> keys;  // of the second update, before the hang-up
};

class HangUpHalfWay : public UpdateRunTest,
                      public ::testing::WithParamInterface<InterruptionCase> {};

// The first update is still only in memory when the second begins, so the save has to write it
// without the second's half-entered values.
TEST_P(HangUpHalfWay, ThroughASecondUpdateSavesTheFirstOnly) {
  FirstUpdate();
  backend.AddKeys({'3'});
  for (int key : GetParam().keys) backend.AddKeys({key});
  RunUntilTheKeysRunOut();
  EXPECT_TRUE(PoolOnDisk() == AfterFirstUpdate());
}

constexpr int kEnter = kKeyEnter;
// Two values for each of the four active players. A 9 is in none of the first update's counts, so
// one that reached the files would show.
const std::vector<int> kEightValues = {'9', kEnter, '9', kEnter, '9', kEnter, '9', kEnter,
                                       '9', kEnter, '9', kEnter, '9', kEnter, '9', kEnter};

INSTANTIATE_TEST_SUITE_P(
    SecondUpdate, HangUpHalfWay,
    ::testing::Values(InterruptionCase{"at its first field", {}},
                      InterruptionCase{"after three values",
                                       {'9', kEnter, '9', kEnter, '9', kEnter}},
                      InterruptionCase{"at the end message", kEightValues},
                      InterruptionCase{"at the first question",
                                       [] {
                                         std::vector<int> keys = kEightValues;
                                         // Takes off the end message, so the run waits at the
                                         // question about eliminated teams.
                                         keys.push_back('x');
                                         return keys;
                                       }()},
                      InterruptionCase{"in the team chooser",
                                       [] {
                                         std::vector<int> keys = kEightValues;
                                         // The 5 is typed but not confirmed, so the keys run out
                                         // inside the chooser.
                                         keys.insert(keys.end(), {'x', 'y', '5'});
                                         return keys;
                                       }()},
                      InterruptionCase{"at the question for other teams",
                                       [] {
                                         std::vector<int> keys = kEightValues;
                                         // Enter confirms team 5, so even an elimination already
                                         // chosen must stay out of the files.
                                         keys.insert(keys.end(), {'x', 'y', '5', kEnter});
                                         return keys;
                                       }()}),
    NamedByWhat());

}  // namespace
