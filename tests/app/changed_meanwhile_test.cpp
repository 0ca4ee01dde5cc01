// The saves that end a run of a loaded pool, at Quit and at a hang-up, when another
// program saved the pool meanwhile.

#include <string>
#include <vector>

#include "app/hangup_save.h"
#include "app/main_menu.h"
#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "season/generations.h"
#include "season/run_pool_save.h"
#include "season/unsaved_pools.h"
#include "tests/app/app_fixture.h"

namespace {

// Indexes into the pool's players. They differ, so that a correction and an update can fall on the
// same player, which conflicts, or on two, which does not.
constexpr int kAnn = 1, kBo = 2;
constexpr int kGraceMs = 5000;

// Plays both programs in one process through the one thePool. CorrectedMeanwhile has to come
// before UpdatedInTheRun: it builds the correction on the pool in memory, which would otherwise
// already hold the run's own update.
class ChangedMeanwhileTest : public AppTest {
 protected:
  // The season's first generation loaded by the menu's Load.
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(LoadSeasonSetUpWith(SmallPool()));
  }

  // Works on its own copy, so the caller's pool stays as it was. The points and totals are
  // computed again after the goals are set, because the results are compared with whole files and
  // stale sums would differ.
  static PoolState WithGoals(PoolState pool, int player, int16_t goals) {
    pool.players[player].stats[StatCategory::Goals] = goals;
    RecomputePlayerPoints(pool.players[player], pool.rules);
    ComputePersonTotals(pool);
    return pool;
  }

  // Another program's correction, saved while the run has the pool loaded.
  static void CorrectedMeanwhile(int player, int16_t goals) {
    const PoolState run = thePool;
    thePool = WithGoals(run, player, goals);
    GenerationRequest correction;
    correction.kind = GenerationKind::Correction;
    ASSERT_TRUE(WritePoolFilesInHistory(correction));
    // Only the disk keeps the correction: the run goes on with the pool it loaded and learns of
    // the change when it saves.
    thePool = run;
  }

  // The run's update of Ann's goals, completed.
  static void UpdatedInTheRun(int16_t goals) {
    thePool = WithGoals(thePool, kAnn, goals);
    NotePoolChanged();
    // Without this a hang-up would have no completed pool with the new goals to save.
    KeepCompletedPool();
  }

  static std::vector<std::string> FoldersKeptAside() { return ListUnsavedPools(RealFileOps()); }
};

TEST_F(ChangedMeanwhileTest, QuitOverAConflictingCorrectionKeepsTheRunsPoolAsideAndSaysWhere) {
  CorrectedMeanwhile(kAnn, 9);
  // Taken before the run's own save, to show later that the correction on disk was left alone.
  const auto corrected = PoolFilesOnDisk();
  UpdatedInTheRun(3);
  backend.AddKeys({'9', 'q', 'x'});
  RunMainMenu();
  const std::vector<std::string> kept = FoldersKeptAside();
  ASSERT_EQ(kept.size(), 1u);
  const std::string text = "Pool changed meanwhile: this run's pool kept in " + kept[0] + ".";
  // The words before the folder take 48 characters and the full stop 1, which leaves 24 for the
  // folder's name; from column 2 the message then ends in column 74 of 80.
  EXPECT_EQ(text.size(), 73u);
  const ScreenBuffer& message = backend.ScreenAtKey('x');
  EXPECT_TRUE(ShowsMessage(message, {25, 2, text, {14, 4}}));
  EXPECT_EQ(RowText(message, 24, 25, 54), "Thank you for using Pucktally!");
  EXPECT_TRUE(quitRequested);
  EXPECT_EQ(PoolFilesOnDisk(), corrected);
  std::vector<Bytes> keptFiles;
  for (const char* name : kPoolFileNames) keptFiles.push_back(ReadWholeFile(kept[0] + "/" + name));
  // The pool kept aside has the run's 3 goals for Ann and nothing of the correction's 9.
  EXPECT_EQ(keptFiles, FilesOf(WithGoals(SmallPool(), kAnn, 3)));
}

TEST_F(ChangedMeanwhileTest, QuitOverACorrectionOfAnotherPlayerSavesBothWithoutAWord) {
  CorrectedMeanwhile(kBo, 6);
  UpdatedInTheRun(3);
  backend.AddKeys({'9', 'q'});
  RunMainMenu();
  EXPECT_TRUE(quitRequested);
  // The correction's 6 goals for Bo and the run's 3 for Ann both reach the disk, though the run
  // never had Bo's 6 in memory before it saved.
  EXPECT_EQ(PoolFilesOnDisk(), FilesOf(WithGoals(WithGoals(SmallPool(), kBo, 6), kAnn, 3)));
  EXPECT_EQ(GenerationsKept(), (std::vector<KeptGeneration>{
                                   {"setup", false}, {"correction", false}, {"update", true}}));
  EXPECT_TRUE(FoldersKeptAside().empty());
}

// A hang-up acts as Quit does, without a word: the run's work is kept and the program
// ends as after any save.
TEST_F(ChangedMeanwhileTest, AHangUpOverAConflictingCorrectionKeepsTheRunsPoolAside) {
  CorrectedMeanwhile(kAnn, 9);
  const auto corrected = PoolFilesOnDisk();
  UpdatedInTheRun(3);
  // Comes after KeepCompletedPool, so this goal must be missing from the files kept aside, which
  // are compared below.
  thePool.players[kBo].stats[StatCategory::Goals] += 1;  // an update interrupted half way
  const ScreenBuffer screen = TheScreen();
  EXPECT_TRUE(SaveCompletedUpdate(kGraceMs));
  EXPECT_TRUE(TheScreen() == screen) << "nothing is drawn";
  EXPECT_EQ(PoolFilesOnDisk(), corrected);
  const std::vector<std::string> kept = FoldersKeptAside();
  ASSERT_EQ(kept.size(), 1u);
  std::vector<Bytes> keptFiles;
  for (const char* name : kPoolFileNames) keptFiles.push_back(ReadWholeFile(kept[0] + "/" + name));
  EXPECT_EQ(keptFiles, FilesOf(WithGoals(SmallPool(), kAnn, 3)));
}

TEST_F(ChangedMeanwhileTest, AHangUpOverACorrectionOfAnotherPlayerSavesBoth) {
  CorrectedMeanwhile(kBo, 6);
  UpdatedInTheRun(3);
  EXPECT_TRUE(SaveCompletedUpdate(kGraceMs));
  EXPECT_EQ(PoolFilesOnDisk(), FilesOf(WithGoals(WithGoals(SmallPool(), kBo, 6), kAnn, 3)));
  const auto season = ListSeason(RealFileOps()).value();
  ASSERT_EQ(season.size(), 3u);
  EXPECT_EQ(KindWord(season[2].note->kind), "saved");
  // The list runs from the oldest: 0 is the set-up, 1 the correction, 2 this save. The save names
  // the correction as the pool it builds on, although the run itself loaded the set-up.
  EXPECT_EQ(season[2].note->loaded, season[1].name);
  EXPECT_EQ(season[2].note->changes, std::vector<std::string>{kMadeAgainChange});
}

}  // namespace
