// Two programs using one directory at once: each load and each save runs whole, before or
// after the other's, or gives up after a few seconds without touching anything.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "pool/pool_state.h"
#include "store/pool_files.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"

namespace {

// Three pools that differ in each of the four files, so that any mixture shows.
const PoolState& OldPool() {
  static const PoolState pool = SmallPool();
  return pool;
}
const PoolState& FirstPool() {
  static const PoolState pool = FullPool();
  return pool;
}
const PoolState& SecondPool() {
  static const PoolState pool = [] {
    PoolState pool = FullPool();
    pool.rules.weight[StatCategory::Goals] += 1;
    pool.rules.enabled[StatCategory::Shutouts] = false;
    pool.persons[kMaxPersons].points += 1;
    pool.players[kMaxPlayers].points += 1;
    return pool;
  }();
  return pool;
}

// The one of the pools that the four files on disk are, exactly; nullptr for none.
const PoolState* PoolOnDisk() {
  for (const PoolState* pool : {&OldPool(), &FirstPool(), &SecondPool()})
    if (PoolFilesOnDisk() == FilesOf(*pool)) return pool;
  return nullptr;
}

// Runs each operation in a process of its own, all let go at the same moment; their exit
// codes (-1 for a process that did not exit).
std::vector<int> RunAtOnce(const std::vector<std::function<int()>>& operations) {
  int start[2];
  if (pipe(start) != 0) return {};
  std::fflush(nullptr);
  std::vector<pid_t> children;
  for (const auto& operation : operations) {
    const pid_t child = fork();
    if (child == 0) {
      close(start[1]);
      char go;
      (void)!read(start[0], &go, 1);  // the end of the pipe, when the parent closes it
      _exit(operation());
    }
    children.push_back(child);
  }
  close(start[0]);
  close(start[1]);
  std::vector<int> codes;
  for (pid_t child : children) {
    int status = 0;
    const bool exited = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
    codes.push_back(exited ? WEXITSTATUS(status) : -1);
  }
  return codes;
}

constexpr int kRounds = 40;
constexpr int kSaved = 0;
constexpr int kNotSaved = 1;
constexpr int kLoadedOld = 10;
constexpr int kLoadedFirst = 11;

class ConcurrentAccessTest : public PoolFilesTest {
 protected:
  static std::function<int()> Saving(const PoolState& pool) {
    return [&pool] {
      thePool = pool;
      return WritePoolFiles() ? kSaved : kNotSaved;
    };
  }

  // Tells which pool was loaded: the old or the first, as a whole. It starts after a
  // while, to land in the different steps of a save.
  std::function<int()> Loading(int afterMicroseconds) {
    return [this, afterMicroseconds] {
      usleep(static_cast<useconds_t>(afterMicroseconds));
      // For a message, which would be a failure; typed after the wait, which drops the keys
      // typed during it.
      backend.AddIdle(1);
      backend.AddKeys({'x'});
      LoadPool();
      if (poolInMemory && thePool == OldPool()) return kLoadedOld;
      if (poolInMemory && thePool == FirstPool()) return kLoadedFirst;
      return -2;
    };
  }

  static void SaveOldPool() {
    thePool = OldPool();
    ASSERT_TRUE(WritePoolFiles());
  }
};

TEST_F(ConcurrentAccessTest, TwoSavesAtOnceBothSucceedAndLeaveOneOfTheirPoolsWhole) {
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    SaveOldPool();
    const std::vector<int> codes = RunAtOnce({Saving(FirstPool()), Saving(SecondPool())});
    EXPECT_EQ(codes, (std::vector<int>{kSaved, kSaved}));
    const PoolState* onDisk = PoolOnDisk();
    EXPECT_TRUE(onDisk == &FirstPool() || onDisk == &SecondPool());
    EXPECT_EQ(DirectoryListing(), kJustThePoolFiles);
  }
}

TEST_F(ConcurrentAccessTest, ALoadDuringASaveFindsTheOldPoolOrTheNewOneWhole) {
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    SaveOldPool();
    const std::vector<int> codes = RunAtOnce({Loading(round * 1000), Saving(FirstPool())});
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_TRUE(codes[0] == kLoadedOld || codes[0] == kLoadedFirst) << codes[0];
    EXPECT_EQ(codes[1], kSaved);
    EXPECT_EQ(PoolOnDisk(), &FirstPool());
    EXPECT_EQ(DirectoryListing(), kJustThePoolFiles);
  }
}

// One load or save held up just before one of its file calls while another one runs: the
// other cannot have the lock, waits a few seconds (that take no time here), fails and
// touches nothing; the first then ends as if it had been alone.
struct Interleaving {
  const char* what;
  bool heldIsSave;
  FileCall heldBefore;  // the kind of the call it is held up before
  int nth;              // the how many-th call of that kind
  bool otherIsSave;
};

class InterleavingTest : public ConcurrentAccessTest,
                         public ::testing::WithParamInterface<Interleaving> {
 protected:
  // A save of `pool`, or a load that is to find the old pool; true when it did.
  bool Run(bool isSave, const PoolState& pool, FaultyFileOps& files) {
    if (isSave) {
      thePool = pool;
      return Through(files, WritePoolFiles);
    }
    thePool = PoolState{};
    ResetRunFlags();
    Through(files, [] {
      LoadPool();
      return true;
    });
    return poolInMemory && thePool == OldPool();
  }
};

int NumberOf(const std::vector<LoggedCall>& log, FileCall call, int nth) {
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i].call == call && --nth == 0) return static_cast<int>(i) + 1;
  return 0;
}

TEST_P(InterleavingTest, TheOtherOneWaitsAFewSecondsFailsAndTouchesNothing) {
  const Interleaving& row = GetParam();
  FaultyFileOps countingSave;
  FaultyFileOps countingLoad;
  ASSERT_TRUE(Run(true, OldPool(), countingSave));
  ASSERT_TRUE(Run(false, OldPool(), countingLoad));

  FaultyFileOps held;
  FaultyFileOps other;
  bool otherDone = true;
  std::map<std::string, std::string> atTheStart;
  std::map<std::string, std::string> atTheEnd;
  held.meanwhileBefore =
      NumberOf((row.heldIsSave ? countingSave : countingLoad).log, row.heldBefore, row.nth);
  ASSERT_GT(held.meanwhileBefore, 0);
  held.meanwhile = [&] {
    atTheStart = DirectorySnapshot();
    if (!row.otherIsSave) {
      backend.AddIdle(1);  // the key comes after the wait
      backend.AddKeys({'x'});
    }
    otherDone = Run(row.otherIsSave, SecondPool(), other);
    atTheEnd = DirectorySnapshot();
  };
  const bool heldDone = Run(row.heldIsSave, FirstPool(), held);

  EXPECT_TRUE(heldDone);
  EXPECT_FALSE(otherDone);
  EXPECT_FALSE(atTheStart.empty());
  EXPECT_EQ(atTheEnd, atTheStart);
  for (const LoggedCall& call : other.log)
    EXPECT_TRUE(call.name == kLockFileName || call.call == FileCall::Pause)
        << static_cast<int>(call.call) << " on " << call.name;
  EXPECT_GE(other.pausedMilliseconds, 1000);
  EXPECT_LE(other.pausedMilliseconds, 10000);
  if (row.otherIsSave) {
    EXPECT_TRUE(backend.ScreensAtKeys().empty());
  } else {
    ExpectOneMessage("Error while reading. Please check drive.");
  }
  EXPECT_EQ(PoolOnDisk(), row.heldIsSave ? &FirstPool() : &OldPool());
  EXPECT_EQ(DirectoryListing(), kJustThePoolFiles);
}

const Interleaving kInterleavings[] = {
    {"ASaveWhileAnotherSaveSyncsItsSecondFile", true, FileCall::Sync, 2, true},
    {"ALoadWhileASaveSyncsItsSecondFile", true, FileCall::Sync, 2, false},
    {"ASaveWhileALoadReadsItsSecondFile", false, FileCall::Read, 2, true},
};

INSTANTIATE_TEST_SUITE_P(Pool, InterleavingTest, ::testing::ValuesIn(kInterleavings),
                         NamedByWhat());

}  // namespace
