// The wait for the pool's lock: how long a load or save waits for another program, how
// often it tries, what its caller hears meanwhile, and the file systems and directories
// where no lock can be had at all.

#include <gtest/gtest.h>
#include <sys/file.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pool/pool_state.h"
#include "store/pool_files.h"
#include "store/pool_image.h"
#include "store/saved_pool_look.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"
#include "tests/support/case_name.h"

namespace {

// Hears the wait and, when told, gives it up at a given time.
class RecordingObserver : public LockWaitObserver {
 public:
  int giveUpAtMs = -1;
  std::vector<int> waited;
  std::vector<bool> ended;

  bool Waiting(int waitedMilliseconds) override {
    waited.push_back(waitedMilliseconds);
    return giveUpAtMs < 0 || waitedMilliseconds < giveUpAtMs;
  }
  void WaitEnded(bool lockHad) override { ended.push_back(lockHad); }
};

int Count(const FaultyFileOps& files, FileCall call) {
  return static_cast<int>(std::count_if(files.log.begin(), files.log.end(),
                                        [call](const LoggedCall& c) { return c.call == call; }));
}

class LockWaitTest : public PoolFilesTest {
 protected:
  void SetUp() override {
    PoolFilesTest::SetUp();
    thePool = SmallPool();
    ASSERT_TRUE(WritePoolFiles());
  }
};

// A load or a save through the faulty calls; true when it did its work.
struct Operation {
  const char* what;
  bool (*run)(const LockWait& wait);
  bool (*busy)(const LockWait& wait);  // the same, true when it found the lock busy
};

bool Load(const LockWait& wait) {
  PoolState loaded;
  return LoadPoolFiles(loaded, wait).outcome == ReadOutcome::Read && loaded == SmallPool();
}
bool LoadBusy(const LockWait& wait) {
  PoolState loaded;
  return LoadPoolFiles(loaded, wait).outcome == ReadOutcome::Busy;
}
bool Save(const LockWait& wait) {
  return SavePoolFiles(FullPool(), wait).outcome == SaveOutcome::Saved;
}
bool SaveBusy(const LockWait& wait) {
  return SavePoolFiles(FullPool(), wait).outcome == SaveOutcome::Busy;
}

const Operation kOperations[] = {{"Load", Load, LoadBusy}, {"Save", Save, SaveBusy}};

class EveryOperation : public LockWaitTest, public ::testing::WithParamInterface<Operation> {};

TEST_P(EveryOperation, WaitsItsLimitInPausesShorterThan50MsThenGivesUpTouchingNothing) {
  const HeldLock other(LOCK_EX);
  const auto before = DirectorySnapshot();
  for (int limit : {0, 1000, 10000, 30000}) {
    SCOPED_TRACE("limit " + std::to_string(limit));
    FaultyFileOps files;
    RecordingObserver observer;
    EXPECT_TRUE(Through(files, [&] { return GetParam().busy({limit, &observer}); }));
    EXPECT_EQ(files.pausedMilliseconds, limit);
    const int pauses = Count(files, FileCall::Pause);
    EXPECT_EQ(Count(files, FileCall::TryLock), pauses + 1) << "a try after every pause";
    if (pauses > 0) {
      EXPECT_LT(files.pausedMilliseconds / pauses, 50);
    }
    EXPECT_EQ(observer.waited.size(), static_cast<size_t>(pauses));
    if (pauses > 0) {
      EXPECT_EQ(observer.waited.back(), limit - kLockPollMilliseconds);
    }
    EXPECT_EQ(observer.ended, pauses > 0 ? std::vector<bool>{false} : std::vector<bool>{});
  }
  EXPECT_EQ(DirectorySnapshot(), before);
}

TEST_P(EveryOperation, GoesOnOnceTheOtherProgramLetsGo) {
  HeldLock other(LOCK_EX);
  FaultyFileOps files;
  RecordingObserver observer;
  files.meanwhileBefore = 60;  // some 28 pauses into the wait
  files.meanwhile = [&] { other.Release(); };
  EXPECT_TRUE(Through(files, [&] { return GetParam().run({10000, &observer}); }));
  EXPECT_GT(files.pausedMilliseconds, 500);
  EXPECT_LT(files.pausedMilliseconds, 1000);
  EXPECT_EQ(observer.ended, std::vector<bool>{true});
}

// What a termination signal does to a wait: its caller cuts it short.
TEST_P(EveryOperation, AnObserverCanGiveTheWaitUpAtOnce) {
  const HeldLock other(LOCK_EX);
  FaultyFileOps files;
  RecordingObserver observer;
  observer.giveUpAtMs = 200;
  EXPECT_TRUE(Through(files, [&] { return GetParam().busy({30000, &observer}); }));
  EXPECT_EQ(files.pausedMilliseconds, 200);
  EXPECT_EQ(observer.ended, std::vector<bool>{false});
}

// No lock manager, or locks that need a handle the file system refuses: loads and saves
// go on unlocked, without a pause.
TEST_P(EveryOperation, GoesOnUnlockedWhereTheFileSystemCannotLock) {
  FaultyFileOps files;
  files.locksUnsupported = true;
  RecordingObserver observer;
  EXPECT_TRUE(Through(files, [&] { return GetParam().run({10000, &observer}); }));
  EXPECT_EQ(Count(files, FileCall::Pause), 0);
  EXPECT_TRUE(observer.waited.empty());
  EXPECT_EQ(DirectoryListing(), kJustThePoolFiles);
}

INSTANTIATE_TEST_SUITE_P(Pool, EveryOperation, ::testing::ValuesIn(kOperations), NamedByWhat());

TEST_F(LockWaitTest, WhereTheFileSystemCannotLockASaveIsReadBackWhole) {
  FaultyFileOps saving;
  saving.locksUnsupported = true;
  ASSERT_TRUE(Through(saving, [] { return Save({}); }));
  EXPECT_EQ(PoolFilesOnDisk(), FilesOf(FullPool()));
  FaultyFileOps looking;
  looking.locksUnsupported = true;
  PoolState read;
  EXPECT_EQ(Through(looking, [&] { return ReadPoolWithoutWriting(read).outcome; }),
            ReadOutcome::Read);
  EXPECT_TRUE(read == FullPool());
}

// A directory this user may not write, without the lock file: the files are read as the
// standings command reads them, and the pool loads only as the files stood throughout.
struct ReadOnlyCase {
  const char* what;
  void (*prepare)();
  bool saveDuringTheReading;  // another user's program replaces PART3.PLX meanwhile
  ReadOutcome expected;
};

void NoLockFile() { std::filesystem::remove(kLockFileName); }
void AnUnfinishedSave() {
  NoLockFile();
  WriteWholeFile("PLX.COMMIT", Bytes(32, 0));
}
void NoPoolAtAll() {
  NoLockFile();
  for (const char* name : kPoolFileNames) std::filesystem::remove(name);
}

const ReadOnlyCase kReadOnlyCases[] = {
    {"ThePoolLoads", NoLockFile, false, ReadOutcome::Read},
    {"AnUnfinishedSaveIsAReadError", AnUnfinishedSave, false, ReadOutcome::SaveUnfinished},
    {"NoPoolIsNoPool", NoPoolAtAll, false, ReadOutcome::NoPool},
    {"ASaveDuringTheReadingIsAReadError", NoLockFile, true, ReadOutcome::Damaged},
};

class ReadOnlyDirectory : public LockWaitTest,
                          public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyDirectory, LoadsAsTheStandingsReadWithoutWritingAnything) {
  const ReadOnlyCase& row = GetParam();
  row.prepare();
  const auto before = DirectorySnapshot();
  PoolState loaded;
  FaultyFileOps counting;
  counting.directoryNotWritable = true;
  const ReadOutcome alone =
      Through(counting, [&] { return LoadPoolFiles(loaded, {10000}).outcome; });
  EXPECT_EQ(DirectorySnapshot(), before) << "nothing created, finished or removed";
  if (!row.saveDuringTheReading) {
    EXPECT_EQ(alone, row.expected);
    if (row.expected == ReadOutcome::Read) {
      EXPECT_TRUE(loaded == SmallPool());
    }
    return;
  }
  ASSERT_EQ(alone, ReadOutcome::Read);
  FaultyFileOps files;
  files.directoryNotWritable = true;
  const auto firstRead = std::find_if(counting.log.begin(), counting.log.end(),
                                      [](const LoggedCall& c) { return c.call == FileCall::Read; });
  ASSERT_NE(firstRead, counting.log.end());
  files.meanwhileBefore = static_cast<int>(firstRead - counting.log.begin()) + 1;
  files.meanwhile = [] {
    WriteWholeFile("PART3.PLX.other", FilesOf(FullPool())[2]);
    std::filesystem::rename("PART3.PLX.other", "PART3.PLX");
  };
  PoolState untouched = FullPool();
  EXPECT_EQ(Through(files, [&] { return LoadPoolFiles(untouched, {10000}).outcome; }),
            row.expected);
  EXPECT_TRUE(untouched == FullPool()) << "the pool given is left as it was";
}

INSTANTIATE_TEST_SUITE_P(Pool, ReadOnlyDirectory, ::testing::ValuesIn(kReadOnlyCases),
                         NamedByWhat());

}  // namespace
