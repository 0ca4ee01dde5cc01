// What a save and a read of the pool files tell their caller: a save goes ahead only over
// the pool it expects, says why it failed as the system said it, and the season's save
// names the generation it kept, reading no more of a long season than of a short one.

#include <gtest/gtest.h>
#include <sys/file.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "pool/pool_state.h"
#include "season/generations.h"
#include "season/season_save.h"
#include "store/pool_files.h"
#include "store/pool_image.h"
#include "store/saved_pool_look.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"
#include "tests/support/case_name.h"

namespace {

namespace fs = std::filesystem;

PoolFingerprints FingerprintsOfPool(const PoolState& pool) {
  PoolImage image;
  EncodePool(pool, image);
  return FingerprintsOf(image);
}

// A pool of its own, neither of the others.
PoolState OtherPool() {
  PoolState pool = SmallPool();
  pool.players[1].stats[StatCategory::Goals] = 7;
  return pool;
}

using SaveOutcomesTest = PoolFilesTest;

// The pool on disk when the save begins, and what the save expects there.
struct PreconditionCase {
  const char* what;
  bool poolOnDisk;
  std::optional<PoolState> expected;  // the pool whose fingerprints are expected; none: any
  SaveOutcome outcome;
};

const PreconditionCase kPreconditionCases[] = {
    {"TheExpectedPoolIsReplaced", true, SmallPool(), SaveOutcome::Saved},
    {"AnotherPoolIsLeftAlone", true, OtherPool(), SaveOutcome::Changed},
    {"NoPoolWhereOneIsExpectedIsLeftAlone", false, SmallPool(), SaveOutcome::Changed},
    {"WithoutAnExpectationAnyPoolIsReplaced", true, std::nullopt, SaveOutcome::Saved},
    {"WithoutAnExpectationNoPoolIsNoMatter", false, std::nullopt, SaveOutcome::Saved},
};

class SavePrecondition : public SaveOutcomesTest,
                         public ::testing::WithParamInterface<PreconditionCase> {};

TEST_P(SavePrecondition, TheFilesAreReplacedOnlyOverThePoolExpected) {
  const PreconditionCase& row = GetParam();
  if (row.poolOnDisk) {
    thePool = SmallPool();
    ASSERT_TRUE(WritePoolFiles());
  }
  const auto before = DirectorySnapshot();
  std::optional<PoolFingerprints> expected;
  if (row.expected) expected = FingerprintsOfPool(*row.expected);
  const SaveResult saved = SavePoolFiles(FullPool(), {1000}, expected);
  EXPECT_EQ(saved.outcome, row.outcome);
  EXPECT_EQ(saved.error, 0);
  if (row.outcome == SaveOutcome::Saved)
    EXPECT_TRUE(PoolFilesOnDisk() == FilesOf(FullPool()));
  else
    EXPECT_EQ(DirectorySnapshot(), before) << "nothing touched";
}

INSTANTIATE_TEST_SUITE_P(Pool, SavePrecondition, ::testing::ValuesIn(kPreconditionCases),
                         NamedByWhat());

// A failing call of a save or a read, and the reason it is told with.
struct ReasonCase {
  const char* what;
  FileCall call;
  const char* name;  // the file the call is on; the first such call fails
  bool save;
  int error;
  const char* told;  // the companion commands' line
};

const ReasonCase kReasonCases[] = {
    {"AFullDiskWhileWriting", FileCall::Write, "PART3.PLX.new", true, ENOSPC,
     "the pool could not be saved: No space left on device"},
    {"ASyncThatFails", FileCall::Sync, "PART1.PLX.new", true, EIO,
     "the pool could not be saved: Input/output error"},
    {"ARenameThatFails", FileCall::Rename, "PLX.COMMIT.new", true, EIO,
     "the pool could not be saved: Input/output error"},
    {"AReadThatFails", FileCall::Read, "PART2.PLX", false, EIO,
     "the pool could not be read: Input/output error"},
    {"AFileThatCannotBeOpened", FileCall::OpenForReading, "PART4.PLX", false, EIO,
     "the pool could not be read: Input/output error"},
};

class FailureReason : public SaveOutcomesTest, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(FailureReason, IsTheSystemsOwnForTheCallThatFailed) {
  const ReasonCase& row = GetParam();
  thePool = SmallPool();
  ASSERT_TRUE(WritePoolFiles());
  const auto attempt = [&](FaultyFileOps& files) {
    PoolState read;
    return Through(files, [&] {
      return row.save ? SavePoolFiles(FullPool(), {1000}).error
                      : ReadPoolWithoutWriting(read).error;
    });
  };
  FaultyFileOps counting;
  EXPECT_EQ(attempt(counting), 0);
  ASSERT_TRUE(WritePoolFiles());  // the same pool again, for the try that fails
  FaultyFileOps faulty;
  for (size_t i = 0; i < counting.log.size() && faulty.failCalls.empty(); ++i)
    if (counting.log[i].call == row.call && counting.log[i].name == row.name)
      faulty.failCalls = {static_cast<int>(i) + 1};
  ASSERT_FALSE(faulty.failCalls.empty());
  const int error = attempt(faulty);
  EXPECT_EQ(error, row.error);
  EXPECT_EQ(row.save ? SaveFailureText(error) : ReadFailureText(error), row.told);
  EXPECT_TRUE(PoolFilesOnDisk() == FilesOf(SmallPool())) << "the old set stays";
}

INSTANTIATE_TEST_SUITE_P(Pool, FailureReason, ::testing::ValuesIn(kReasonCases), NamedByWhat());

// Where nothing but the bytes are wrong, no call's error is taken for the reason: the
// program's own words are told.
TEST_F(SaveOutcomesTest, AFileOfTheWrongSizeIsToldInTheProgramsOwnWords) {
  thePool = SmallPool();
  ASSERT_TRUE(WritePoolFiles());
  fs::resize_file("PART2.PLX", 3);
  fs::remove("PLX.LOCK");  // its absence is a call that fails, and no reason for the damage
  PoolState read;
  const PoolRead found = ReadPoolWithoutWriting(read);
  EXPECT_EQ(found.outcome, ReadOutcome::Damaged);
  EXPECT_EQ(found.error, 0);
  EXPECT_EQ(ReadFailureText(found.error), kReadErrorMessage);
  EXPECT_EQ(SaveFailureText(0),
            "the pool could not be saved: Error while saving. Please check drive.");
}

TEST_F(SaveOutcomesTest, ALockKeptByAnotherProgramIsToldAsBusy) {
  thePool = SmallPool();
  ASSERT_TRUE(WritePoolFiles());
  HeldLock held(LOCK_EX);
  PoolState read;
  EXPECT_EQ(ReadPoolWithoutWriting(read).outcome, ReadOutcome::Busy);
  EXPECT_EQ(LoadPoolFiles(read, {0}).outcome, ReadOutcome::Busy);
  EXPECT_EQ(SavePoolFiles(FullPool(), {0}).outcome, SaveOutcome::Busy);
}

TEST_F(SaveOutcomesTest, ALoadGivesTheFingerprintsOfTheFilesItRead) {
  thePool = FullPool();
  ASSERT_TRUE(WritePoolFiles());
  PoolState loaded;
  const PoolRead read = LoadPoolFiles(loaded, {1000});
  ASSERT_EQ(read.outcome, ReadOutcome::Read);
  EXPECT_EQ(read.fingerprints, FingerprintsOfPool(FullPool()));
  EXPECT_EQ(SavePoolFiles(SmallPool(), {1000}, read.fingerprints).outcome, SaveOutcome::Saved);
}

// The season's save says which generation it kept: the one the season now ends with,
// named by the generation it was made from.
TEST_F(SaveOutcomesTest, TheSeasonsSaveNamesTheGenerationItKept) {
  GenerationRequest setup;
  setup.kind = GenerationKind::Setup;
  const SeasonSave first = SaveWithGeneration(SmallPool(), {1000}, setup);
  ASSERT_EQ(first.saved.outcome, SaveOutcome::Saved);
  ASSERT_TRUE(first.kept.saved);
  EXPECT_FALSE(first.kept.replacedNotInHistory);
  GenerationRequest update;
  update.kind = GenerationKind::Update;
  update.madeFrom = FingerprintsOfPool(SmallPool());
  const SeasonSave second =
      SaveWithGeneration(FullPool(), {1000}, update, FingerprintsOfPool(SmallPool()));
  ASSERT_EQ(second.saved.outcome, SaveOutcome::Saved);
  ASSERT_TRUE(second.kept.saved);
  const auto season = ListSeason(RealFileOps());
  ASSERT_TRUE(season);
  ASSERT_EQ(season->size(), 2u);
  EXPECT_EQ(first.kept.saved->name, (*season)[0].name);
  EXPECT_EQ(second.kept.saved->name, season->back().name);
  EXPECT_EQ(second.kept.saved->parsed.sequence, 2);
  ASSERT_TRUE(second.kept.saved->note);
  EXPECT_EQ(*second.kept.saved->note, *season->back().note);
  EXPECT_EQ(second.kept.saved->note->loaded, first.kept.saved->name);
  EXPECT_EQ(second.kept.saved->note->fingerprints, FingerprintsOfPool(FullPool()));
}

// What a save with its generation opens and reads, apart from the one listing of history/.
struct SaveCost {
  int opened = 0;
  long bytesRead = 0;
  int listings = 0;
  bool operator==(const SaveCost&) const = default;
};

SaveCost CostOfASave(const PoolState& pool) {
  GenerationRequest update;
  update.kind = GenerationKind::Update;
  update.madeFrom = FingerprintsOfPool(SmallPool());
  FaultyFileOps counting;
  const SeasonSave save = Through(counting, [&] {
    return SaveWithGeneration(pool, {1000}, update, FingerprintsOfPool(SmallPool()));
  });
  EXPECT_EQ(save.saved.outcome, SaveOutcome::Saved);
  EXPECT_TRUE(save.kept.saved && !save.kept.replacedNotInHistory);
  SaveCost cost;
  for (const LoggedCall& call : counting.log) {
    switch (call.call) {
      case FileCall::OpenForReading:
      case FileCall::OpenLockFile:
      case FileCall::OpenFolder:
      case FileCall::OpenFolderIn:
      case FileCall::Create:
        ++cost.opened;
        break;
      case FileCall::ListFolder:
      case FileCall::ListOpenFolder:
        ++cost.listings;
        break;
      default:
        break;
    }
  }
  cost.bytesRead = counting.bytesRead;
  return cost;
}

// A season of `length` generations of SmallPool: the last one saved, the others its copies
// under the names of earlier generations.
void MakeSeason(int length) {
  for (const std::string& name : DirectoryListing()) fs::remove_all(name);
  GenerationRequest setup;
  setup.kind = GenerationKind::Setup;
  ASSERT_EQ(SaveWithGeneration(SmallPool(), {1000}, setup).saved.outcome, SaveOutcome::Saved);
  const auto season = ListSeason(RealFileOps());
  ASSERT_TRUE(season && season->size() == 1u);
  const fs::path kept = fs::path("history") / (*season)[0].name;
  const fs::path newest =
      fs::path("history") / NameOfGeneration(std::chrono::system_clock::now(), length);
  fs::rename(kept, newest);
  const auto then = std::chrono::system_clock::now() - std::chrono::hours(1);
  for (int sequence = 1; sequence < length; ++sequence)
    fs::copy(newest, fs::path("history") / NameOfGeneration(then, sequence));
}

TEST_F(SaveOutcomesTest, ASaveWithItsGenerationReadsNoMoreOfALongSeasonThanOfAShortOne) {
  MakeSeason(10);
  const SaveCost shortSeason = CostOfASave(FullPool());
  MakeSeason(500);
  const SaveCost longSeason = CostOfASave(FullPool());
  EXPECT_EQ(longSeason, shortSeason);
  EXPECT_EQ(shortSeason.listings, 1) << "history/ is listed once";
  EXPECT_GT(shortSeason.bytesRead, 0);
}

}  // namespace
