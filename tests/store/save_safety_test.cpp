// A save replaces the four pool files as a whole: whatever call fails and wherever the
// program stops, a later load finds the complete old pool or the complete new one.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pool/pool_state.h"
#include "store/pool_files.h"
#include "store/pool_image.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"

namespace {

constexpr const char* kSaveError = "Error while saving. Please check drive.";
constexpr const char* kNoPool = "No Hockey Pool has been previously saved!!!";

const PoolState& OldPool() {
  static const PoolState pool = SmallPool();
  return pool;
}
const PoolState& NewPool() {
  static const PoolState pool = FullPool();
  return pool;
}

// The number of the call that puts the commit marker in place: a program dying after it
// has saved the new pool.
int MarkerCallNumber(const std::vector<LoggedCall>& log) {
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i].call == FileCall::Rename && log[i].name == "PLX.COMMIT.new")
      return static_cast<int>(i) + 1;
  return 0;
}

// The number of the call after which a save has committed for good, power cuts included:
// the directory sync that follows the creation of the commit marker. A call failing up to
// here makes the save fail.
int CommitCallNumber(const std::vector<LoggedCall>& log) {
  for (size_t i = MarkerCallNumber(log); i < log.size(); ++i)
    if (log[i].call == FileCall::SyncDirectory) return static_cast<int>(i) + 1;
  return 0;
}

// Calls whose failure changes nothing: a lock that cannot be had at the first try is had
// at the next, and closing a file that was read loses nothing.
bool Harmless(const std::vector<LoggedCall>& log, int number) {
  const LoggedCall& call = log[number - 1];
  return call.call == FileCall::TryLock ||
         (call.call == FileCall::Close && log[number - 2].call == FileCall::Read);
}

bool SaveStoppedAfter(int stop) {
  FaultyFileOps dying;
  dying.stopAfter = stop;
  return Through(dying, WritePoolFiles);
}

// The calls of a save of the pool in memory that nothing disturbs.
std::vector<LoggedCall> CleanSave() {
  FaultyFileOps counting;
  EXPECT_TRUE(Through(counting, WritePoolFiles));
  return counting.log;
}

// With or without an old pool on disk before the save.
class SaveSafetyTest : public PoolFilesTest, public ::testing::WithParamInterface<bool> {
 protected:
  bool WithOldPool() const { return GetParam(); }
  const PoolState* OldPoolIfAny() const { return WithOldPool() ? &OldPool() : nullptr; }

  // Empties the directory, saves the old pool if there is one, and puts the new pool in
  // memory.
  void StartOver() {
    for (const std::string& name : DirectoryListing()) std::filesystem::remove(name);
    if (WithOldPool()) {
      thePool = OldPool();
      ASSERT_TRUE(WritePoolFiles());
    }
    thePool = NewPool();
  }

  // What was on disk before the save, exactly, and nothing beside it.
  void ExpectOldFilesUntouched() {
    if (WithOldPool()) {
      EXPECT_TRUE(PoolFilesOnDisk() == FilesOf(OldPool()));
      EXPECT_EQ(DirectoryListing(), kJustThePoolFiles);
    } else {
      EXPECT_TRUE(DirectoryListing().empty());
    }
  }

  // A load finds the expected pool whole (nullptr: that there is none) and leaves just
  // its four files behind.
  void ExpectLoadFinds(const PoolState* expected) {
    thePool = PoolState{};
    ResetRunFlags();
    if (expected == nullptr) {
      HeadlessBackend keys;
      keys.RecordScreens();
      keys.AddKeys({'x'});
      {
        ScopedBackend installed(keys);
        LoadPool();
      }
      ASSERT_EQ(keys.ScreensAtKeys().size(), 1u);
      EXPECT_TRUE(ShowsMessage(keys.ScreenAtKey('x'), {25, 2, kNoPool, {14, 4}}));
      EXPECT_FALSE(poolInMemory);
      EXPECT_TRUE(DirectoryListing().empty());
      return;
    }
    LoadPool();
    EXPECT_TRUE(poolInMemory);
    EXPECT_TRUE(thePool == *expected) << (expected == &NewPool() ? "new pool" : "old pool");
    EXPECT_TRUE(PoolFilesOnDisk() == FilesOf(*expected));
    EXPECT_EQ(DirectoryListing(), kJustThePoolFiles);
  }
};

TEST_P(SaveSafetyTest, TheNewFilesAreOnTheDiskBeforeTheCommitAndTheCommitBeforeAnyRename) {
  StartOver();
  const std::vector<LoggedCall> log = CleanSave();
  std::vector<std::pair<FileCall, std::string>> expected = {{FileCall::OpenLockFile, "PLX.LOCK"},
                                                            {FileCall::TryLock, "PLX.LOCK"},
                                                            {FileCall::Find, "PLX.COMMIT"}};
  std::vector<std::string> temporaries;
  for (const char* name : kPoolFileNames) temporaries.push_back(std::string(name) + ".new");
  temporaries.push_back("PLX.COMMIT.new");
  for (const std::string& temporary : temporaries)
    expected.emplace_back(FileCall::Remove, temporary);
  // Every pool file may be written by this user, before anything is written.
  for (const char* name : kPoolFileNames) expected.emplace_back(FileCall::MayWrite, name);
  for (const std::string& temporary : temporaries)
    for (FileCall call : {FileCall::Create, FileCall::CopyPermissions, FileCall::Write,
                          FileCall::Sync, FileCall::Close})
      expected.emplace_back(call, temporary);
  expected.insert(expected.end(), {{FileCall::SyncDirectory, ""},
                                   {FileCall::Rename, "PLX.COMMIT.new"},
                                   {FileCall::SyncDirectory, ""},
                                   {FileCall::Find, "PLX.COMMIT"}});
  for (FileCall call : {FileCall::OpenForReading, FileCall::Read, FileCall::Close})
    expected.emplace_back(call, "PLX.COMMIT");
  temporaries.pop_back();
  for (const std::string& temporary : temporaries)
    for (FileCall call :
         {FileCall::Find, FileCall::OpenForReading, FileCall::Read, FileCall::Close})
      expected.emplace_back(call, temporary);
  for (const std::string& temporary : temporaries)
    expected.emplace_back(FileCall::Rename, temporary);
  expected.insert(expected.end(), {{FileCall::SyncDirectory, ""},
                                   {FileCall::Remove, "PLX.COMMIT"},
                                   {FileCall::SyncDirectory, ""},
                                   {FileCall::Close, "PLX.LOCK"}});
  ASSERT_EQ(log.size(), expected.size());
  for (size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i].call, expected[i].first) << "call " << i + 1;
    EXPECT_EQ(log[i].name, expected[i].second) << "call " << i + 1;
  }
  EXPECT_TRUE(PoolFilesOnDisk() == FilesOf(NewPool()));
  EXPECT_EQ(DirectoryListing(), kJustThePoolFiles);
}

// Up to its commit point a failing call makes the save fail with its message and leaves
// the old files as they were, with no temporaries; after it the new pool is saved.
TEST_P(SaveSafetyTest, EachFileCallOfASaveFailingInTurn) {
  StartOver();
  const std::vector<LoggedCall> calls = CleanSave();
  const int commit = CommitCallNumber(calls);
  ASSERT_GT(commit, 0);
  for (int number = 1; number <= static_cast<int>(calls.size()); ++number) {
    SCOPED_TRACE("call " + std::to_string(number) + " on " + calls[number - 1].name);
    StartOver();
    const bool fails = number <= commit && !Harmless(calls, number);
    HeadlessBackend keys;
    keys.RecordScreens();
    if (fails) keys.AddKeys({'x'});
    FaultyFileOps faulty;
    faulty.failCalls = {number};
    {
      ScopedBackend installedBackend(keys);
      ScopedFileOps installedFileOps(faulty);
      SavePool();
    }
    if (fails) {
      ASSERT_EQ(keys.ScreensAtKeys().size(), 1u);
      const ScreenBuffer& screen = keys.ScreensAtKeys()[0].screen;
      EXPECT_TRUE(ShowsMessage(screen, {25, 2, kSaveError, {14, 4}}));
      ExpectOldFilesUntouched();
    }
    ExpectLoadFinds(fails ? OldPoolIfAny() : &NewPool());
  }
}

// The program dying after any call of a save, then being started again.
TEST_P(SaveSafetyTest, StoppingAfterAnyCallOfASaveLeavesTheOldOrTheNewPool) {
  StartOver();
  const std::vector<LoggedCall> calls = CleanSave();
  const int marker = MarkerCallNumber(calls);
  ASSERT_GT(marker, 0);
  for (int stop = 0; stop <= static_cast<int>(calls.size()); ++stop) {
    SCOPED_TRACE("stopped after call " + std::to_string(stop));
    StartOver();
    SaveStoppedAfter(stop);
    ExpectLoadFinds(stop >= marker ? &NewPool() : OldPoolIfAny());
  }
}

// Finishing a committed save is itself interrupted, again after every call; a load after
// that still completes the new pool.
TEST_P(SaveSafetyTest, ALoadFinishingACommittedSaveMayItselfBeStoppedAnywhere) {
  StartOver();
  const int commit = CommitCallNumber(CleanSave());
  for (int stop = 0;; ++stop) {
    SCOPED_TRACE("load stopped after call " + std::to_string(stop));
    StartOver();
    SaveStoppedAfter(commit);
    HeadlessBackend keys;
    keys.RecordScreens();
    // For the message of a load that stops early; one typed while a dead load waits for
    // the lock would be dropped.
    keys.AddIdle(1);
    keys.AddKeys({'x'});
    size_t loadCalls = 0;
    {
      ScopedBackend installed(keys);
      FaultyFileOps dyingLoad;  // its lock goes with it, as with a program that dies
      dyingLoad.stopAfter = stop;
      Through(dyingLoad, [] {
        LoadPool();
        return true;
      });
      loadCalls = dyingLoad.log.size();
    }
    ExpectLoadFinds(&NewPool());
    if (static_cast<int>(loadCalls) <= stop) break;  // that load ran to its end
  }
}

// A committed save that was never finished stays the saved pool until a later save
// commits in its turn, whatever call of that later save fails.
TEST_P(SaveSafetyTest, ALaterSaveStartsFromTheCommittedPool) {
  StartOver();
  const int commit = CommitCallNumber(CleanSave());
  PoolState third = OldPool();
  third.persons[1].points = 77;
  const auto stopPastCommitThenSetThird = [&] {
    StartOver();
    SaveStoppedAfter(commit);
    thePool = third;
  };
  stopPastCommitThenSetThird();
  const std::vector<LoggedCall> calls = CleanSave();
  ExpectLoadFinds(&third);

  const int laterCommit = CommitCallNumber(calls);
  for (int number = 1; number <= laterCommit; ++number) {
    if (Harmless(calls, number)) continue;
    SCOPED_TRACE("call " + std::to_string(number) + " on " + calls[number - 1].name);
    stopPastCommitThenSetThird();
    FaultyFileOps faulty;
    faulty.failCalls = {number};
    EXPECT_FALSE(Through(faulty, WritePoolFiles));
    ExpectLoadFinds(&NewPool());
  }
}

// The commit's directory sync fails and the marker cannot be taken away again, and then
// the program stops: the marker stays, so the save has happened, is reported so, and the
// next load puts the new pool in place.
TEST_P(SaveSafetyTest, ACommitThatCannotBeTakenBackIsReportedAsASave) {
  StartOver();
  const std::vector<LoggedCall> calls = CleanSave();
  const int commit = CommitCallNumber(calls);
  ASSERT_EQ(calls[commit].call, FileCall::Find) << "the commit is followed by its finishing";
  StartOver();
  {
    FaultyFileOps faulty;
    faulty.failCalls = {commit, commit + 1};
    faulty.stopAfter = commit + 1;
    EXPECT_TRUE(Through(faulty, WritePoolFiles));
    ASSERT_GT(faulty.log.size(), static_cast<size_t>(commit + 1));
    EXPECT_EQ(faulty.log[commit].call, FileCall::Remove);
    EXPECT_EQ(faulty.log[commit].name, "PLX.COMMIT");
  }
  const std::vector<std::string> left = DirectoryListing();
  EXPECT_NE(std::find(left.begin(), left.end(), "PLX.COMMIT"), left.end())
      << "the renames are left to the load";
  ExpectLoadFinds(&NewPool());
}

INSTANTIATE_TEST_SUITE_P(Pool, SaveSafetyTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "OverAnOldPool" : "FirstSave");
});

}  // namespace

namespace {

// A save committed over the old pool whose new files are then spoilt: the marker's
// promise is not kept, so nothing is renamed, and a load fails with the read error, as
// does a save, leaving every file as it was.
struct BrokenPromise {
  const char* what;
  std::function<void()> spoil;
};

class BrokenPromiseTest : public PoolFilesTest,
                          public ::testing::WithParamInterface<BrokenPromise> {};

TEST_P(BrokenPromiseTest, NothingIsRenamedAndTheLoadFails) {
  thePool = NewPool();
  const int commit = CommitCallNumber(CleanSave());
  thePool = OldPool();
  ASSERT_TRUE(WritePoolFiles());
  thePool = NewPool();
  SaveStoppedAfter(commit);
  GetParam().spoil();
  ExpectLoadRefusedTouchingNothing();
  const auto before = DirectorySnapshot();
  thePool = OldPool();
  EXPECT_FALSE(WritePoolFiles());
  EXPECT_EQ(DirectorySnapshot(), before);
}

void Resize(const std::string& name, size_t size) {
  Bytes bytes = ReadWholeFile(name);
  bytes.resize(size, 7);
  WriteWholeFile(name, bytes);
}

// clang-format off
const BrokenPromise kBrokenPromises[] = {
    {"Part1TemporaryMissing", [] { std::filesystem::remove("PART1.PLX.new"); }},
    {"Part3TemporaryOfTenBytes", [] { Resize("PART3.PLX.new", 10); }},
    {"Part4TemporaryOneByteShort", [] { Resize("PART4.PLX.new", 29999); }},
    {"Part2TemporaryOneByteLong", [] { Resize("PART2.PLX.new", 8); }},
    {"Part3TemporaryWithOneByteChanged", [] {
       Bytes bytes = ReadWholeFile("PART3.PLX.new");
       bytes[693] ^= 1;
       WriteWholeFile("PART3.PLX.new", bytes);
     }},
    {"MarkerOneByteShort", [] { Resize("PLX.COMMIT", 31); }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pool, BrokenPromiseTest, ::testing::ValuesIn(kBrokenPromises),
                         NamedByWhat());

}  // namespace
