// The command's changes run on a real pool folder: each works on a pool of its own, read
// from the files and saved back, and never on the program's one pool in memory.

#include "history/run_history.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "pool/pool_state.h"
#include "season/generations.h"
#include "season/season_save.h"
#include "store/pool_files.h"
#include "store/saved_pool_look.h"
#include "tests/support/pool_builder.h"

namespace fs = std::filesystem;

namespace {

// Goals count 2 points; Al picked Bo Orr (TOR), Cy picked Di Tam (BOS).
PoolState SetUpPool() {
  PoolState pool;
  GivePoints(pool, StatCategory::Goals, 2);
  AddPickOf(pool, AddPerson(pool, "Al"), AddPlayer(pool, "Bo Orr", 1));
  AddPickOf(pool, AddPerson(pool, "Cy"), AddPlayer(pool, "Di Tam", 12));
  return pool;
}

PoolState Corrected(PoolState pool) {
  pool.players[1].stats[StatCategory::Goals] = 3;
  RecomputePlayerPoints(pool.players[1], pool.rules);
  ComputePersonTotals(pool);
  return pool;
}

PoolState WithBostonOut(PoolState pool) {
  pool.players[2].active = false;
  return pool;
}

struct Step {
  const char* what;
  HistoryVerb verb;
  std::vector<std::string> operands;
  PoolState poolAfter;  // the pool on disk once the command has run
};

class RunHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "pucktally-run-history-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(start_);
    fs::remove_all(folder_);
  }

  fs::path start_, folder_;
};

TEST_F(RunHistoryTest, EveryChangeSavesAPoolOfItsOwnAndLeavesThePoolInMemoryAlone) {
  GenerationRequest setup;
  setup.kind = GenerationKind::Setup;
  ASSERT_EQ(SaveWithGeneration(SetUpPool(), {}, setup).saved.outcome, SaveOutcome::Saved);
  const Step steps[] = {
      {"correct", HistoryVerb::Correct, {"Bo Orr", "goals=3"}, Corrected(SetUpPool())},
      {"eliminate", HistoryVerb::Eliminate, {"BOS"}, WithBostonOut(Corrected(SetUpPool()))},
      {"undo", HistoryVerb::Undo, {}, Corrected(SetUpPool())},
      {"reinstate", HistoryVerb::Reinstate, {"BOS"}, Corrected(SetUpPool())},
      {"restore", HistoryVerb::Restore, {"1"}, SetUpPool()},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    HistoryRequest request;
    request.verb = step.verb;
    request.operands = step.operands;
    EXPECT_EQ(RunHistory(request), kHistoryDone);
    EXPECT_TRUE(thePool == PoolState{});
    PoolState onDisk;
    ASSERT_EQ(ReadPoolWithoutWriting(onDisk).outcome, ReadOutcome::Read);
    EXPECT_TRUE(onDisk == step.poolAfter);
  }
}

}  // namespace
