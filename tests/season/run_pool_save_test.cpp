/*
 * Saves a run's pool at quit against files on disk that may have changed since the run loaded
 * them, and checks what becomes of both pools. A fixture first loads a season of one generation; a
 * test may then write a different pool through SavedMeanwhile before it calls SaveAtQuit with a
 * pool made by WithGoals. The outcome, the files on disk, the season's generations and the folders
 * kept aside are then compared. The pool in memory is the global thePool, so the helper that
 * writes another program's pool has to put the run's back. The naming of the folders kept aside is
 * also tested without any pool.
 */
#include "season/run_pool_save.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "season/generations.h"
#include "season/unsaved_pools.h"
#include "store/file_ops.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"
#include "tests/support/case_name.h"
#include "tests/support/scoped_seam.h"

namespace {

// Indexes into the pool's players, not its persons.
constexpr int kAnn = 1, kBo = 2;

// The pool is taken by value, so calls can be nested to change several players. Points and totals
// are made again after the goals, because the tests compare whole files and a stale total would
// differ there.
PoolState WithGoals(PoolState pool, int player, int16_t goals) {
  pool.players[player].stats[StatCategory::Goals] = goals;
  RecomputePlayerPoints(pool.players[player], pool.rules);
  ComputePersonTotals(pool);
  return pool;
}

// The folder's four files, as the pool files are read.
std::vector<Bytes> FilesIn(const std::string& folder) {
  std::vector<Bytes> files;
  for (const char* name : kPoolFileNames) files.push_back(ReadWholeFile(folder + "/" + name));
  return files;
}

std::vector<std::string> FoldersKeptAside() { return ListUnsavedPools(RealFileOps()); }

// Another program's correction of the pool on disk, kept as pucktally-history keeps one.
void SavedMeanwhile(const PoolState& pool) {
  // The write takes its pool from the global, so the run's pool is set aside for the call and put
  // back after it.
  const PoolState run = thePool;
  thePool = pool;
  GenerationRequest correction;
  correction.kind = GenerationKind::Correction;
  ASSERT_TRUE(WritePoolFilesInHistory(correction));
  thePool = run;
}

// A run that loaded the season's first generation, a setup's.
class RunPoolSaveTest : public PoolFilesTest {
 protected:
  void SetUp() override {
    PoolFilesTest::SetUp();
    ASSERT_TRUE(LoadSeasonSetUpWith(SmallPool()));
  }

  // The request's kind is what the season later shows for this save, the word "update".
  static RunSave SaveAtQuit(const PoolState& pool) {
    GenerationRequest update;
    update.kind = GenerationKind::Update;
    return SaveRunPool(pool, {1000}, &update);
  }

  static std::vector<StoredGeneration> Season() { return ListSeason(RealFileOps()).value(); }
};

TEST_F(RunPoolSaveTest, ThePoolLoadedStillOnDiskIsReplacedByTheRunsPool) {
  const PoolState updated = WithGoals(SmallPool(), kAnn, 3);
  EXPECT_EQ(SaveAtQuit(updated).outcome, RunSaveOutcome::Saved);
  EXPECT_EQ(PoolFilesOnDisk(), FilesOf(updated));
  const std::vector<StoredGeneration> season = Season();
  ASSERT_EQ(season.size(), 2u);
  // The note names the generation the run's pool was made on, here the setup's. No changes are
  // noted, since the update went straight onto the pool that was loaded.
  EXPECT_EQ(season[1].note->loaded, season[0].name);
  EXPECT_TRUE(season[1].note->changes.empty());
}

TEST_F(RunPoolSaveTest, ACorrectionMeanwhileOfAPlayerTheRunLeftAloneIsKeptUnderTheRunsUpdate) {
  SavedMeanwhile(WithGoals(SmallPool(), kBo, 6));
  EXPECT_EQ(SaveAtQuit(WithGoals(SmallPool(), kAnn, 3)).outcome, RunSaveOutcome::Saved);
  // Bo's 6 goals come from the correction and Ann's 3 from the run. Either pool written whole
  // would lose one of the two.
  EXPECT_EQ(PoolFilesOnDisk(), FilesOf(WithGoals(WithGoals(SmallPool(), kBo, 6), kAnn, 3)));
  const std::vector<StoredGeneration> season = Season();
  ASSERT_EQ(season.size(), 3u);
  EXPECT_EQ(KindWord(season[2].note->kind), "update");
  EXPECT_EQ(season[2].note->loaded, season[1].name) << "made on the correction";
  EXPECT_EQ(season[2].note->changes, std::vector<std::string>{kMadeAgainChange});
  EXPECT_TRUE(FoldersKeptAside().empty());
}

struct KeptAsideCase {
  const char* what;
  void (*meanwhile)();        // what becomes of the pool on disk while the run has it loaded
  bool poolFilesStay = true;  // so that there are modes to copy
};

class KeptAside : public RunPoolSaveTest, public ::testing::WithParamInterface<KeptAsideCase> {};

// The pool on disk stays as it is; the run's pool is in a folder of its own, its files
// with the modes of the pool files.
TEST_P(KeptAside, WhenTheUpdateCannotBeMadeAgainThePoolOnDiskStaysAndTheRunsIsKeptAside) {
  // Set after the run loaded the pool, so the modes found on the kept files have to come from the
  // pool files as they are at the save.
  for (const char* name : kPoolFileNames) ASSERT_EQ(chmod(name, 0640), 0);
  GetParam().meanwhile();
  // Taken after the other program's change, so that what differs later is the work of the save
  // alone.
  const auto before = DirectorySnapshot();
  const PoolState updated = WithGoals(SmallPool(), kAnn, 3);
  const RunSave saved = SaveAtQuit(updated);
  ASSERT_EQ(saved.outcome, RunSaveOutcome::KeptAside);
  EXPECT_EQ(FoldersKeptAside(), std::vector<std::string>{saved.keptIn});
  EXPECT_EQ(FilesIn(saved.keptIn), FilesOf(updated));
  for (const char* name : kPoolFileNames) {
    if (!GetParam().poolFilesStay) break;
    struct stat status {};
    ASSERT_EQ(stat((saved.keptIn + "/" + name).c_str(), &status), 0);
    // The mask drops the file type bits that stat also reports and leaves the permission bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u) << name;
  }
  auto after = DirectorySnapshot();
  // The loop has no step of its own: erase returns the next entry, and stepping past an erased one
  // would be invalid. Both the kept folder and the files in it begin with its name, so the prefix
  // takes out all of them.
  for (auto each = after.begin(); each != after.end();)
    each = each->first.starts_with(saved.keptIn) ? after.erase(each) : std::next(each);
  EXPECT_EQ(after, before) << "nothing else was touched";
}

// Three ways in which the update cannot be put on the pool found on disk: Ann has 9 goals there
// and 3 in the run, a person has another name, or there is no pool at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptAside,
    ::testing::Values(KeptAsideCase{"a correction of a player the run changed",
                                    [] { SavedMeanwhile(WithGoals(SmallPool(), kAnn, 9)); }},
                      KeptAsideCase{"another setup",
                                    [] {
                                      PoolState other = SmallPool();
                                      other.persons[2].name = "Bea";
                                      SavedMeanwhile(other);
                                    }},
                      KeptAsideCase{"the pool files removed",
                                    [] {
                                      for (const char* name : kPoolFileNames)
                                        std::filesystem::remove(name);
                                    },
                                    false}),
    NamedByWhat{});

TEST_F(RunPoolSaveTest, ANameTakenWithinTheSameSecondGetsANumber) {
  SavedMeanwhile(WithGoals(SmallPool(), kAnn, 9));
  const PoolState updated = WithGoals(SmallPool(), kAnn, 3);
  PoolImage image;
  EncodePool(updated, image);
  // One time for both calls, so that the second is sure to meet the name the first has taken.
  const auto now = std::chrono::system_clock::now();
  const std::optional<std::string> first = KeepUnsavedPool(RealFileOps(), image, now);
  const std::optional<std::string> second = KeepUnsavedPool(RealFileOps(), image, now);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, UnsavedFolderName(now, 1));
  // The first folder has no number, so counting shows from 2 on.
  EXPECT_EQ(*second, *first + "-2");
  EXPECT_EQ(FoldersKeptAside(), (std::vector<std::string>{*first, *second}));
}

// A lock kept by another program while the update would be made again says nothing of
// the pool on disk: the save waited in vain, and nothing is kept aside.
TEST_F(RunPoolSaveTest, ALockKeptWhileTheUpdateWouldBeMadeAgainIsABusySave) {
  SavedMeanwhile(WithGoals(SmallPool(), kBo, 6));
  const auto before = PoolFilesOnDisk();
  // The first save finds the pool changed; from then on another program holds the lock.
  struct TakenAfterTheFirstSave : FaultyFileOps {
    int tries = 0;
    LockAttempt TryLock(int file) override {
      return ++tries == 1 ? FaultyFileOps::TryLock(file) : LockAttempt::Busy;
    }
  } files;
  // Installed after SavedMeanwhile, whose own locking would otherwise be counted as the first try.
  const ScopedFileOps installed(files);
  EXPECT_EQ(SaveAtQuit(WithGoals(SmallPool(), kAnn, 3)).outcome, RunSaveOutcome::Busy);
  EXPECT_EQ(PoolFilesOnDisk(), before);
  EXPECT_TRUE(FoldersKeptAside().empty());
}

// A pool set up in this run replaces whatever is on disk, as the setup's own save does.
TEST_F(RunPoolSaveTest, APoolThisRunDidNotLoadReplacesWhateverIsOnDisk) {
  // The fixture has loaded a pool. Without this call the save would find Ann changed on both sides
  // and keep the run's pool aside, as in the first case of KeptAside.
  ForgetPoolAsLoaded();
  SavedMeanwhile(WithGoals(SmallPool(), kAnn, 9));
  const PoolState updated = WithGoals(SmallPool(), kAnn, 3);
  EXPECT_EQ(SaveAtQuit(updated).outcome, RunSaveOutcome::Saved);
  EXPECT_EQ(PoolFilesOnDisk(), FilesOf(updated));
}

struct FolderName {
  const char* name;
  bool unsaved;
};

TEST(UnsavedFolderNames, OnlyTheNamesTheProgramMakes) {
  // 16 hours, 53 minutes and 47.123 seconds into 2 January 2027, which gives 20270102T165347: the
  // milliseconds are dropped.
  const auto time = std::chrono::sys_days{std::chrono::January / 2 / 2027} +
                    std::chrono::hours(16) + std::chrono::minutes(53) +
                    std::chrono::milliseconds(47'123);
  EXPECT_EQ(UnsavedFolderName(time, 1), "unsaved-20270102T165347Z");
  EXPECT_EQ(UnsavedFolderName(time, 12), "unsaved-20270102T165347Z-12");
  // A number counts from 2 and has no leading zero, so -1 and -02 are refused although they look
  // alike. The other refusals have a missing number, a wrong character in the date or at the Z, or
  // no time at all.
  for (const FolderName& each : {FolderName{"unsaved-20270102T165347Z", true},
                                 FolderName{"unsaved-20270102T165347Z-2", true},
                                 FolderName{"unsaved-20270102T165347Z-100", true},
                                 FolderName{"unsaved-20270102T165347Z-1", false},
                                 FolderName{"unsaved-20270102T165347Z-02", false},
                                 FolderName{"unsaved-20270102T165347Z-", false},
                                 FolderName{"unsaved-20270102T165347Zx", false},
                                 FolderName{"unsaved-20270102T1653470", false},
                                 FolderName{"unsaved-2027010XT165347Z", false},
                                 FolderName{"history", false}, FolderName{"unsaved-", false}})
    EXPECT_EQ(IsUnsavedFolderName(each.name), each.unsaved) << each.name;
}

}  // namespace
