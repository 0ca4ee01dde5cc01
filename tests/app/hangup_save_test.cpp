#include "app/hangup_save.h"

#include "tests/app/app_fixture.h"

namespace {

constexpr int kGraceMs = 5000;

class HangupSaveTest : public AppTest {};

TEST_F(HangupSaveTest, NothingIsWrittenWhenThePoolDidNotChange) {
  thePool = SmallPool();
  NotePoolInMemory();
  KeepCompletedPool();
  EXPECT_TRUE(SaveCompletedUpdate(kGraceMs));
  EXPECT_TRUE(DirectoryListing().empty());
}

TEST_F(HangupSaveTest, ThePoolOfTheLastCompletedUpdateIsSavedNotOneHalfWayThrough) {
  thePool = SmallPool();
  NotePoolInMemory();
  NotePoolChanged();
  KeepCompletedPool();
  thePool.players[1].stats[StatCategory::Goals] += 1;  // an update interrupted half way
  EXPECT_TRUE(SaveCompletedUpdate(kGraceMs));

  thePool = PoolState{};
  ResetRunFlags();
  LoadPool();
  EXPECT_TRUE(poolInMemory);
  EXPECT_TRUE(thePool == SmallPool());
}

TEST_F(HangupSaveTest, TheSaveIsKeptInTheHistoryAfterThePoolItReplaced) {
  SaveOnDisk(SmallPool());
  thePool = SmallPool();
  thePool.players[1].stats[StatCategory::Goals] = 4;
  NotePoolInMemory();
  NotePoolChanged();
  KeepCompletedPool();
  EXPECT_TRUE(SaveCompletedUpdate(kGraceMs));
  EXPECT_EQ(GenerationsKept(), (std::vector<KeptGeneration>{{"found", false}, {"saved", true}}));
}

}  // namespace
