#include "app/hangup_save.h"

#include "tests/app/app_fixture.h"

namespace {

constexpr int kGraceMs = 5000;

class HangupSaveTest : public AppTest {};

TEST_F(HangupSaveTest, NothingIsWrittenWhenThePoolDidNotChange) {
  thePool = SmallPool();
  poolInMemory = true;
  KeepCompletedUpdate();
  EXPECT_TRUE(SaveCompletedUpdate(kGraceMs));
  EXPECT_TRUE(DirectoryListing().empty());
}

TEST_F(HangupSaveTest, ThePoolOfTheLastCompletedUpdateIsSavedNotOneHalfWayThrough) {
  thePool = SmallPool();
  poolInMemory = poolChanged = true;
  KeepCompletedUpdate();
  thePool.players[1].stats[StatCategory::Goals] += 1;  // an update interrupted half way
  EXPECT_TRUE(SaveCompletedUpdate(kGraceMs));

  thePool = PoolState{};
  poolInMemory = false;
  LoadPool();
  EXPECT_TRUE(poolInMemory);
  EXPECT_TRUE(thePool == SmallPool());
}

}  // namespace
