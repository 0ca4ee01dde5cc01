// A look at the saved pool for a program that must leave the pool's directory exactly as
// it finds it: no lock file made, no interrupted save finished, no temporary removed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "pool/pool_state.h"
#include "store/pool_files.h"
#include "store/saved_pool_look.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"
#include "tests/support/case_name.h"

namespace {

// Every name in the directory, the lock file among them, with what it holds and when it
// was last changed.
std::map<std::string, std::string> EverythingHere() {
  // The snapshot leaves out the lock file. The loop below adds it, with its time alone, since
  // adding to a name not yet in the map makes a new entry.
  std::map<std::string, std::string> everything = DirectorySnapshot();
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    struct stat facts;
    const std::string name = entry.path().filename().string();
    // lstat gives the time of a link itself, not of what it points to.
    EXPECT_EQ(lstat(name.c_str(), &facts), 0) << name;
    everything[name] += " changed " + std::to_string(facts.st_mtim.tv_sec) + "." +
                        std::to_string(facts.st_mtim.tv_nsec);
  }
  return everything;
}

// Whether a lock of this kind could be had on the lock file now.
bool LockFree(int operation) {
  // A handle of its own, so that it competes with a lock held elsewhere in this process. It does
  // not create the file: without a lock file the answer is no. Closing gives back at once any lock
  // it got.
  const int file = open(kLockFileName, O_RDONLY | O_CLOEXEC);
  const bool free = file >= 0 && flock(file, operation | LOCK_NB) == 0;
  if (file >= 0) close(file);
  return free;
}

// The four files as a save writes them, but put there without the lock file, as by a
// copy of the files from elsewhere.
void PutPoolFilesOnly(const PoolState& pool) {
  const std::vector<Bytes> files = FilesOf(pool);
  for (size_t part = 0; part < files.size(); ++part)
    WriteWholeFile(kPoolFileNames[part], files[part]);
}

// Counts from 1, as stopAfter and meanwhileBefore do, and gives 0 when there is no such call. An
// empty name matches a call on any file.
int NumberOfFirst(const std::vector<LoggedCall>& log, FileCall call, const std::string& name) {
  const auto found = std::find_if(log.begin(), log.end(), [&](const LoggedCall& logged) {
    return logged.call == call && (name.empty() || logged.name == name);
  });
  return found == log.end() ? 0 : static_cast<int>(found - log.begin()) + 1;
}

class ReadWithoutWritingTest : public PoolFilesTest {
 protected:
  // The look, checking that the directory is left exactly as it was, the pool in memory too.
  ReadOutcome Look(PoolState& read) {
    // Taken before the look, so that a file made, removed or rewritten by it shows, even one
    // rewritten with the same bytes, by its time.
    const auto before = EverythingHere();
    const PoolState inMemory = thePool;
    const ReadOutcome found = ReadPoolWithoutWriting(read).outcome;
    EXPECT_EQ(EverythingHere(), before);
    EXPECT_TRUE(thePool == inMemory);
    // Holds as long as the test has not loaded a pool itself: the look fills the caller's pool and
    // claims nothing for the run.
    EXPECT_FALSE(poolInMemory);
    return found;
  }

  static void Save(const PoolState& pool) {
    thePool = pool;
    ASSERT_TRUE(WritePoolFiles());
    // Emptied so that a pool found later must have come from the files.
    thePool = PoolState{};
  }
};

TEST_F(ReadWithoutWritingTest, ASavedPoolIsReadWhole) {
  Save(FullPool());
  PoolState read;
  EXPECT_EQ(Look(read), ReadOutcome::Read);
  EXPECT_TRUE(read == FullPool());
}

TEST_F(ReadWithoutWritingTest, AnEmptyDirectoryHasNoPoolAndGetsNoLockFile) {
  PoolState read;
  EXPECT_EQ(Look(read), ReadOutcome::NoPool);
  // Looks at the directory itself, because the usual listing would hide a lock file.
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(ReadWithoutWritingTest, ALockFileAloneIsNoPool) {
  WriteWholeFile(kLockFileName, {});
  PoolState read;
  EXPECT_EQ(Look(read), ReadOutcome::NoPool);
}

TEST_F(ReadWithoutWritingTest, PoolFilesWithoutALockFileAreReadWithoutMakingOne) {
  PutPoolFilesOnly(SmallPool());
  PoolState read;
  EXPECT_EQ(Look(read), ReadOutcome::Read);
  EXPECT_TRUE(read == SmallPool());
  EXPECT_FALSE(std::filesystem::exists(kLockFileName));
}

TEST_F(ReadWithoutWritingTest, ASaveCutShortAfterItsCommitIsReportedAndLeftUnfinished) {
  Save(SmallPool());
  // The same save once whole, to number its calls; then the small pool is back.
  FaultyFileOps counting;
  thePool = FullPool();
  ASSERT_TRUE(Through(counting, WritePoolFiles));
  // Puts the small pool back, so that the save cut short starts over an earlier pool just as the
  // counted one did, and its calls carry the same numbers.
  Save(SmallPool());
  {
    // Its handles, the lock's among them, go when it does, as a dead program's.
    FaultyFileOps dying;
    // The save commits by renaming PLX.COMMIT.new to PLX.COMMIT. Stopping after that call leaves
    // it committed with the pool files not yet replaced.
    dying.stopAfter = NumberOfFirst(counting.log, FileCall::Rename, "PLX.COMMIT.new");
    ASSERT_GT(dying.stopAfter, 0);
    thePool = FullPool();
    // The result is not looked at, as a save that stops half way has none worth checking.
    Through(dying, WritePoolFiles);
    thePool = PoolState{};
  }
  ASSERT_TRUE(std::filesystem::exists("PLX.COMMIT"));

  PoolState read;
  EXPECT_EQ(Look(read), ReadOutcome::SaveUnfinished);
  // Both pools are still there, the new one under temporary names and the old one in place. A look
  // that finished or undid the save would change one or the other.
  EXPECT_TRUE(std::filesystem::exists("PART1.PLX.new"));
  EXPECT_EQ(PoolFilesOnDisk(), FilesOf(SmallPool()));
}

TEST_F(ReadWithoutWritingTest, TemporariesOfASaveThatNeverCommittedStayAndTheSavedPoolIsRead) {
  Save(SmallPool());
  // The same kinds of leftovers as in the test above but without PLX.COMMIT, and that alone
  // decides that the earlier pool still counts.
  WriteWholeFile("PART2.PLX.new", {1, 2, 3});
  WriteWholeFile("PLX.COMMIT.new", {4, 5});
  PoolState read;
  EXPECT_EQ(Look(read), ReadOutcome::Read);
  EXPECT_TRUE(read == SmallPool());
}

struct DamageCase {
  const char* what;
  std::function<void()> damage;
};

class DamagedPool : public ReadWithoutWritingTest,
                    public ::testing::WithParamInterface<DamageCase> {
 protected:
  // A read that waited on a pipe for ever would end the test run instead.
  void SetUp() override {
    ReadWithoutWritingTest::SetUp();
    alarm(10);
  }
  void TearDown() override {
    // Calls off the alarm, which would otherwise go off during a later test and end the whole run.
    alarm(0);
    ReadWithoutWritingTest::TearDown();
  }
};

TEST_P(DamagedPool, IsReportedSo) {
  Save(SmallPool());
  GetParam().damage();
  PoolState read;
  // Look also checks that the damaged files, pipes among them, are left as they were.
  EXPECT_EQ(Look(read), ReadOutcome::Damaged);
}

// Each case spoils a good saved pool in one way. The pipes must be recognised without a read,
// since one without a writer would keep the look waiting until the alarm.
INSTANTIATE_TEST_SUITE_P(Files, DamagedPool,
                         ::testing::Values(DamageCase{"a file cut short",
                                                      [] {
                                                        Bytes part3 = ReadWholeFile("PART3.PLX");
                                                        part3.pop_back();
                                                        WriteWholeFile("PART3.PLX", part3);
                                                      }},
                                           DamageCase{"a file missing",
                                                      [] { std::filesystem::remove("PART4.PLX"); }},
                                           DamageCase{"more people than the pool holds",
                                                      [] {
                                                        Bytes part1 = ReadWholeFile("PART1.PLX");
                                                        // Changes the low byte of the count alone. The high
                                                        // byte is already 0 for two people, so the count
                                                        // becomes 31.
                                                        part1[0] = kMaxPersons + 1;
                                                        WriteWholeFile("PART1.PLX", part1);
                                                      }},
                                           DamageCase{"a pipe in the place of a file",
                                                      [] {
                                                        std::filesystem::remove("PART2.PLX");
                                                        ASSERT_EQ(mkfifo("PART2.PLX", 0644), 0);
                                                      }},
                                           DamageCase{"a pipe in the place of the lock file",
                                                      [] {
                                                        std::filesystem::remove(kLockFileName);
                                                        ASSERT_EQ(mkfifo(kLockFileName, 0644), 0);
                                                      }}),
                         NamedByWhat());

TEST_F(ReadWithoutWritingTest, ALockKeptByALoadOrSaveIsWaitedForThenGivenUpReadingNothing) {
  Save(SmallPool());
  // Held to the end of the test, so the look cannot get its shared lock however often it tries.
  const HeldLock save(LOCK_EX);
  FaultyFileOps files;
  PoolState read;
  EXPECT_EQ(Through(files, [&] { return Look(read); }), ReadOutcome::Busy);
  // The look has to be patient for at least two seconds before it gives up. The log then shows
  // that it read no file at all, not even without the lock.
  EXPECT_GE(files.pausedMilliseconds, 2000);
  EXPECT_EQ(NumberOfFirst(files.log, FileCall::Read, ""), 0);
}

TEST_F(ReadWithoutWritingTest, AnotherLookKeepsNoneWaiting) {
  Save(SmallPool());
  // Shared locks go together, so the look gets its own at the first try and does not pause.
  const HeldLock otherLook(LOCK_SH);
  FaultyFileOps files;
  PoolState read;
  EXPECT_EQ(Through(files, [&] { return Look(read); }), ReadOutcome::Read);
  EXPECT_EQ(files.pausedMilliseconds, 0);
}

TEST_F(ReadWithoutWritingTest, TheLockIsSharedWhileTheFilesAreRead) {
  Save(SmallPool());
  // A first look with nothing interfering finds the number of the call that first reads PART1.PLX.
  // The second look makes the same calls, so that number marks a moment in the middle of its
  // reading.
  FaultyFileOps counting;
  PoolState read;
  ASSERT_EQ(Through(counting, [&] { return ReadPoolWithoutWriting(read).outcome; }),
            ReadOutcome::Read);
  FaultyFileOps files;
  files.meanwhileBefore = NumberOfFirst(counting.log, FileCall::Read, "PART1.PLX");
  ASSERT_GT(files.meanwhileBefore, 0);
  bool saveKeptOut = false;
  bool lookLetIn = false;
  // Runs just before that read. A save, which needs the lock for itself, must be refused, while
  // another look must be let in.
  files.meanwhile = [&] {
    saveKeptOut = !LockFree(LOCK_EX);
    lookLetIn = LockFree(LOCK_SH);
  };
  EXPECT_EQ(Through(files, [&] { return Look(read); }), ReadOutcome::Read);
  EXPECT_TRUE(saveKeptOut);
  EXPECT_TRUE(lookLetIn);
  EXPECT_TRUE(LockFree(LOCK_EX)) << "let go at the end";
}

TEST_F(ReadWithoutWritingTest, ASaveThatBeginsDuringAReadWithoutLockFileIsReadAgainUnderItsLock) {
  // Without a lock file the look has nothing to lock and reads unprotected, which is what lets the
  // save below slip in between.
  PutPoolFilesOnly(SmallPool());
  FaultyFileOps counting;
  PoolState read;
  ASSERT_EQ(Through(counting, [&] { return ReadPoolWithoutWriting(read).outcome; }),
            ReadOutcome::Read);
  FaultyFileOps looking;
  looking.meanwhileBefore = NumberOfFirst(counting.log, FileCall::Read, "PART1.PLX");
  ASSERT_GT(looking.meanwhileBefore, 0);
  looking.meanwhile = [] {
    // The save has file operations of its own, so its calls do not mix with the numbered ones of
    // the look. It also makes the lock file that was missing when the look began.
    FaultyFileOps saving;
    thePool = FullPool();
    EXPECT_TRUE(Through(saving, WritePoolFiles));
    thePool = PoolState{};
  };
  // Called directly and not through Look, which would object to the files the save changes
  // meanwhile.
  EXPECT_EQ(Through(looking, [&] { return ReadPoolWithoutWriting(read).outcome; }),
            ReadOutcome::Read);
  // The pool must be the new one whole, neither the small one nor parts of both.
  EXPECT_TRUE(read == FullPool());
}

}  // namespace
