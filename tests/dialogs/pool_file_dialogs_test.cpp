// What the user is told of a load or save that did not happen: one message at column 2 of
// row 25, yellow on red, taken away by a key pressed after it appeared, never by one typed
// while the program waited for another program's lock.

#include "dialogs/pool_file_dialogs.h"

#include <gtest/gtest.h>
#include <sys/file.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pool/pool_state.h"
#include "store/pool_image.h"
#include "store/pool_lock.h"
#include "store/save_protocol.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"

namespace {

enum class Spoil { NoPool, TruncatedFile, HeldLock, BrokenDisk };

struct Problem {
  const char* what;
  bool load;  // else a save
  Spoil spoil;
  const char* message;
};

const Problem kProblems[] = {
    {"NoPoolToLoad", true, Spoil::NoPool, "No Hockey Pool has been previously saved!!!"},
    {"ADamagedPool", true, Spoil::TruncatedFile, "Error while reading. Please check drive."},
    {"ALoadKeptWaiting", true, Spoil::HeldLock, "Error while reading. Please check drive."},
    {"ASaveOnABrokenDisk", false, Spoil::BrokenDisk, "Error while saving. Please check drive."},
    {"ASaveKeptWaiting", false, Spoil::HeldLock, "Error while saving. Please check drive."},
};

class PoolFileDialogs : public PoolFilesTest, public ::testing::WithParamInterface<Problem> {};

TEST_P(PoolFileDialogs, ShowOneMessageThatAKeyTypedAfterItTakesAway) {
  const Problem& row = GetParam();
  thePool = SmallPool();
  if (row.spoil != Spoil::NoPool) {
    ASSERT_TRUE(WritePoolFiles());
  }
  if (row.spoil == Spoil::TruncatedFile) std::filesystem::resize_file("PART4.PLX", 100);
  std::optional<HeldLock> other;
  if (row.spoil == Spoil::HeldLock) other.emplace(LOCK_EX);
  FaultyFileOps files;  // pauses that take no time
  if (row.spoil == Spoil::BrokenDisk) files.stopAfter = 0;
  backend.RecordScreens();
  if (row.spoil == Spoil::HeldLock) backend.AddKeys({'a', kKeyEnter});  // typed during the wait
  backend.AddIdle(1);
  backend.AddKeys({'x'});
  const auto before = DirectorySnapshot();

  PoolState loaded = FullPool();
  const bool done = Through(files, [&] {
    return row.load ? LoadPoolShowingProblems(loaded).has_value()
                    : SavePoolShowingProblems(kSaveLockWaitMilliseconds);
  });

  EXPECT_FALSE(done);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  const ScreenBuffer& message = backend.ScreenAtKey('x');
  const CellsLook blank = Cells(" ", {7, 0});
  EXPECT_TRUE(ShowsMessage(message, {25, 2, row.message, {14, 4}}, blank, blank));
  EXPECT_EQ(Row(25), std::string(kScreenColumns, ' ')) << "the message is taken off again";
  EXPECT_TRUE(loaded == FullPool()) << "what was to be loaded into stays as it was";
  EXPECT_EQ(DirectorySnapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PoolFileDialogs, ::testing::ValuesIn(kProblems), NamedByWhat());

struct CutShort {
  const char* what;
  bool load;  // else the save at Quit
};

class TerminationDuringTheWait : public PoolFilesTest,
                                 public ::testing::WithParamInterface<CutShort> {};

// The lock files the calls logged so far opened and did not close.
int LockFilesOpen(const std::vector<LoggedCall>& log) {
  int open = 0;
  for (const LoggedCall& logged : log)
    if (logged.name == kLockFile)
      open += logged.call == FileCall::OpenLockFile     ? 1
              : logged.call == FileCall::OpenForReading ? 1
              : logged.call == FileCall::Close          ? -1
                                                        : 0;
  return open;
}

// A termination (the window closed) while another program holds the lock ends the wait at
// once; the run ends on it once, after the load or save has let go of the lock file, so
// that the hang-up save never starts inside it, and before anything of the failure is
// shown: the screen is as it stood before the wait.
TEST_P(TerminationDuringTheWait, EndsItAtOnceAndTheRunEndsOnItOnceTheFilesAreLetGo) {
  thePool = SmallPool();
  ASSERT_TRUE(WritePoolFiles());
  WriteAt(2, 25, 15, 1, "Thank you for using Pucktally!");
  const std::string rowBefore = Row(25);
  const HeldLock other(LOCK_EX);
  FaultyFileOps files;          // pauses that take no time
  files.meanwhileBefore = 100;  // some 1 s into the wait, the notice shown
  int pausedAtTheTermination = -1;
  files.meanwhile = [&] {
    pausedAtTheTermination = files.pausedMilliseconds;
    backend.Terminate();
  };
  size_t callsAtTheEnd = 0;
  int lockFilesOpenAtTheEnd = -1;
  backend.WhenTerminationActedOn([&] {
    callsAtTheEnd = files.log.size();
    lockFilesOpenAtTheEnd = LockFilesOpen(files.log);
  });
  backend.RecordScreens();
  // Where the run would have ended the headless backend goes on, to a message and a key.
  backend.AddIdle(1);
  backend.AddKeys({'x'});
  const auto before = DirectorySnapshot();

  PoolState loaded;
  Through(files, [&] {
    return GetParam().load ? LoadPoolShowingProblems(loaded).has_value()
                           : SavePoolShowingProblems(kQuitSaveLockWaitMilliseconds);
  });

  EXPECT_EQ(backend.TerminationsActedOn(), 1);
  EXPECT_GT(pausedAtTheTermination, 500);
  ASSERT_FALSE(backend.PresentedFrames().empty());
  EXPECT_EQ(RowText(backend.PresentedFrames().back(), 25, 2, 50),
            "Pool files in use by another program.  Waiting...");
  EXPECT_LE(files.pausedMilliseconds, pausedAtTheTermination + kLockPollMilliseconds)
      << "the wait goes on after the termination";
  EXPECT_EQ(lockFilesOpenAtTheEnd, 0) << "the run ends inside the load or save";
  EXPECT_EQ(callsAtTheEnd, files.log.size()) << "the load or save goes on after the run's end";
  EXPECT_EQ(RowText(backend.ScreenAtTermination(), 25), rowBefore)
      << "the notice is put back, and nothing is shown of the failure";
  EXPECT_EQ(DirectorySnapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TerminationDuringTheWait,
                         ::testing::Values(CutShort{"ALoad", true},
                                           CutShort{"TheSaveAtQuit", false}),
                         NamedByWhat());

TEST_F(PoolFileDialogs, ALoadThatFindsThePoolShowsNothing) {
  thePool = SmallPool();
  ASSERT_TRUE(WritePoolFiles());
  thePool = PoolState{};
  PoolState loaded;
  const std::optional<PoolFingerprints> read = LoadPoolShowingProblems(loaded);
  ASSERT_TRUE(read);
  EXPECT_TRUE(loaded == SmallPool());
  PoolImage image;
  EncodePool(SmallPool(), image);
  EXPECT_EQ(*read, FingerprintsOf(image)) << "the fingerprints of the files loaded";
  EXPECT_EQ(backend.KeysTaken(), 0u);
}

}  // namespace
