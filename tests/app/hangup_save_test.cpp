#include "app/hangup_save.h"

#include <filesystem>
#include <string>
#include <vector>

#include "season/generations.h"
#include "tests/app/app_fixture.h"
#include "tests/store/faulty_file_ops.h"

namespace {

constexpr int kGraceMs = 5000;

class HangupSaveTest : public AppTest {};

// NotePoolChanged is not called here, and without it the save succeeds by having nothing to do.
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

  // Memory and flags are emptied so that the pool compared below can only have come from the disk.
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

// The program then ends by the signal, as when the lock could not be had.
TEST_F(HangupSaveTest, ASaveThatFailsIsNotTakenForDone) {
  SaveOnDisk(SmallPool());
  const auto before = DirectoryContents();
  thePool = SmallPool();
  thePool.players[1].stats[StatCategory::Goals] = 4;
  NotePoolInMemory();
  NotePoolChanged();
  KeepCompletedPool();
  // The real calls, the lock included, but no write goes through, as on a full disk.
  struct FullDisk : FaultyFileOps {
    bool Write(int, std::span<const uint8_t>) override { return false; }
  } fullDisk;
  const ScopedFileOps installed(fullDisk);
  EXPECT_FALSE(SaveCompletedUpdate(kGraceMs));
  EXPECT_EQ(PoolFilesOnDisk(), before.second);
  // The history is begun before the commit, for the pool found, which could not be kept
  // either: it holds no generation.
  std::vector<std::string> names = DirectoryListing();
  std::erase(names, std::string(kHistoryFolder));
  EXPECT_EQ(names, before.first);
  EXPECT_TRUE(!std::filesystem::exists(kHistoryFolder) ||
              std::filesystem::is_empty(kHistoryFolder));
}

// With no time left of the grace the pool is saved all the same; its generation is not
// begun, and the next save keeps the pool it finds on disk before its own.
TEST_F(HangupSaveTest, WithNoTimeLeftToKeepItTheSaveStandsAndTheNextSaveKeepsIt) {
  SaveOnDisk(SmallPool());
  PoolState updated = SmallPool();
  updated.players[1].stats[StatCategory::Goals] = 4;
  for (const int graceLeftMs : {0, 500}) {
    SCOPED_TRACE(graceLeftMs);
    thePool = updated;
    NotePoolInMemory();
    NotePoolChanged();
    KeepCompletedPool();
    EXPECT_TRUE(SaveCompletedUpdate(graceLeftMs));
    EXPECT_TRUE(PoolFilesOnDisk() == FilesOf(updated));
    EXPECT_TRUE(GenerationsKept().empty());
  }
  GenerationRequest update;
  update.kind = GenerationKind::Update;
  updated.players[1].stats[StatCategory::Goals] = 5;
  thePool = updated;
  // The pool on disk still has 4 goals and no generation, so it enters the history as found, ahead
  // of the update with 5.
  ASSERT_TRUE(WritePoolFilesInHistory(update));
  EXPECT_EQ(GenerationsKept(), (std::vector<KeptGeneration>{{"found", false}, {"update", true}}));
}

}  // namespace
