#include "app/hangup_save.h"

#include "tests/app/app_fixture.h"

namespace {

class HangupSaveTest : public AppTest {};

TEST_F(HangupSaveTest, NothingIsWrittenWhenThePoolDidNotChange) {
  thePool = SmallPool();
  poolInMemory = true;
  KeepCompletedUpdate();
  SaveCompletedUpdate();
  EXPECT_TRUE(DirectoryListing().empty());
}

TEST_F(HangupSaveTest, ThePoolOfTheLastCompletedUpdateIsSavedNotOneHalfWayThrough) {
  thePool = SmallPool();
  poolInMemory = poolChanged = true;
  KeepCompletedUpdate();
  thePool.players[1].stats[StatCategory::Goals] += 1;  // an update interrupted half way
  SaveCompletedUpdate();

  thePool = PoolState{};
  poolInMemory = false;
  LoadPool();
  EXPECT_TRUE(poolInMemory);
  EXPECT_TRUE(thePool == SmallPool());
}

TEST_F(HangupSaveTest, TheSaveIsKeptInTheHistoryAfterThePoolItReplaced) {
  SaveOnDisk(SmallPool());
  thePool = SmallPool();
  thePool.players[1].stats[StatCategory::Goals] = 4;
  poolInMemory = poolChanged = true;
  KeepCompletedUpdate();
  SaveCompletedUpdate();
  EXPECT_EQ(GenerationsKept(),
            (std::vector<KeptGeneration>{{"found", false}, {"saved", true}}));
}

}  // namespace
