// Every save made for the history keeps the pool as saved, byte for byte, as one
// generation; the pool found on disk first when the history does not end with it; and a
// setup starts a new season.

#include "season/generations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pool/pool_state.h"
#include "season/season_save.h"
#include "store/pool_files.h"
#include "store/pool_image.h"
#include "store/saved_pool_look.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"
#include "tests/support/case_name.h"
#include "tests/support/pool_builder.h"

namespace {

namespace fs = std::filesystem;

// The player and every pick of him take another name.
void RenameWithPicks(PoolState& pool, int16_t player, const std::string& name) {
  for (int16_t person = 1; person <= pool.personCount; ++person)
    for (int16_t pick = 1; pick <= pool.picksPerPerson; ++pick)
      if (pool.persons[person].picks[pick] == pool.players[player].name &&
          pool.persons[person].pickTeams[pick] == pool.players[player].team)
        pool.persons[person].picks[pick] = name;
  pool.players[player].name = name;
}

// A pool like the small one but with its first player's goals set, one pool a step.
PoolState Step(int goals) {
  PoolState pool = SmallPool();
  pool.players[1].stats[StatCategory::Goals] = static_cast<int16_t>(goals);
  return pool;
}

// The pool saved as a program that loaded the pool on disk (if any) saves it.
bool SaveAs(const PoolState& pool, GenerationKind kind) {
  GenerationRequest request;
  request.kind = kind;
  PoolState onDisk;
  if (const PoolRead read = ReadPoolWithoutWriting(onDisk); read.outcome == ReadOutcome::Read)
    request.madeFrom = read.fingerprints;
  thePool = pool;
  return WritePoolFilesInHistory(request);
}

// The season's save of the pool, `expected` its precondition; what was kept into `kept`.
SaveOutcome SaveKept(const PoolState& pool, const GenerationRequest& request,
                     KeptGenerations* kept = nullptr,
                     const std::optional<PoolFingerprints>& expected = std::nullopt) {
  const SeasonSave save = SaveWithGeneration(pool, {1000}, request, expected);
  if (kept != nullptr) *kept = save.kept;
  return save.saved.outcome;
}

std::vector<StoredGeneration> Season() {
  const auto season = ListSeason(RealFileOps());
  EXPECT_TRUE(season);
  return season ? *season : std::vector<StoredGeneration>{};
}

std::vector<Bytes> FilesOfGeneration(const std::string& folder, const std::string& name) {
  std::vector<Bytes> files;
  for (const char* part : kPoolFileNames)
    files.push_back(ReadWholeFile(folder + "/" + name + "/" + part));
  return files;
}

// Every generation of the season reads whole and holds what its kind says.
void ExpectSeason(const std::vector<std::pair<GenerationKind, PoolState>>& expected) {
  const std::vector<StoredGeneration> season = Season();
  ASSERT_EQ(season.size(), expected.size());
  for (size_t i = 0; i < season.size(); ++i) {
    SCOPED_TRACE(season[i].name);
    ASSERT_TRUE(season[i].note);
    EXPECT_EQ(season[i].note->kind, expected[i].first);
    EXPECT_EQ(season[i].parsed.sequence, static_cast<int>(i) + 1);
    PoolImage image;
    EXPECT_EQ(ReadGeneration(RealFileOps(), season[i], image), GenerationRead::Whole);
    EXPECT_TRUE(FilesOfGeneration("history", season[i].name) == FilesOf(expected[i].second));
  }
}

using GenerationStoreTest = PoolFilesTest;

TEST_F(GenerationStoreTest, EachSaveKeepsTheFilesAsSavedAndNamesTheGenerationItWasMadeFrom) {
  ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
  ASSERT_TRUE(SaveAs(Step(2), GenerationKind::Update));
  ASSERT_TRUE(SaveAs(Step(3), GenerationKind::Update));
  ExpectSeason({{GenerationKind::Setup, Step(1)},
                {GenerationKind::Update, Step(2)},
                {GenerationKind::Update, Step(3)}});
  const std::vector<StoredGeneration> season = Season();
  EXPECT_EQ(season[0].note->loaded, "");
  EXPECT_EQ(season[1].note->loaded, season[0].name);
  EXPECT_EQ(season[2].note->loaded, season[1].name);
  EXPECT_TRUE(PoolFilesOnDisk() == FilesOf(Step(3)));
  // Only the history is added beside the pool files: no temporary stays.
  EXPECT_EQ(DirectoryListing(), (std::vector<std::string>{"PART1.PLX", "PART2.PLX", "PART3.PLX",
                                                          "PART4.PLX", "history"}));
  for (const StoredGeneration& generation : season)
    EXPECT_EQ(fs::directory_iterator("history/" + generation.name) == fs::directory_iterator(),
              false);
  EXPECT_EQ(HistoryEntries().size(), 3u);
}

TEST_F(GenerationStoreTest, APoolOnDiskTheHistoryDoesNotEndWithIsKeptFirstAsFound) {
  thePool = Step(1);
  ASSERT_TRUE(WritePoolFiles());  // a save that kept nothing, as an older build's
  ASSERT_TRUE(SaveAs(Step(2), GenerationKind::Update));
  // Files copied in by hand over the live ones.
  thePool = Step(5);
  ASSERT_TRUE(WritePoolFiles());
  ASSERT_TRUE(SaveAs(Step(6), GenerationKind::Update));
  ExpectSeason({{GenerationKind::Found, Step(1)},
                {GenerationKind::Update, Step(2)},
                {GenerationKind::Found, Step(5)},
                {GenerationKind::Update, Step(6)}});
}

TEST_F(GenerationStoreTest, TheGenerationLoadedIsNamedEvenWhenOthersFollowedIt) {
  ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
  PoolState loaded;
  const PoolRead read = LoadPoolFiles(loaded, {1000});
  ASSERT_EQ(read.outcome, ReadOutcome::Read);
  // Another program saves meanwhile; this one then saves what it made of the first.
  ASSERT_TRUE(SaveAs(Step(2), GenerationKind::Correction));
  GenerationRequest update;
  update.kind = GenerationKind::Update;
  update.madeFrom = read.fingerprints;
  ASSERT_EQ(SaveKept(Step(3), update), SaveOutcome::Saved);
  const std::vector<StoredGeneration> season = Season();
  ASSERT_EQ(season.size(), 3u);
  EXPECT_EQ(season[2].note->loaded, season[0].name);
}

TEST_F(GenerationStoreTest, ASetupMovesTheSeasonAsideWithThePoolItFound) {
  ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
  ASSERT_TRUE(SaveAs(Step(2), GenerationKind::Update));
  thePool = Step(3);
  ASSERT_TRUE(WritePoolFiles());
  ASSERT_TRUE(SaveAs(Step(9), GenerationKind::Setup));
  ExpectSeason({{GenerationKind::Setup, Step(9)}});
  std::vector<std::string> aside;
  for (const auto& entry : fs::directory_iterator("."))
    if (entry.path().filename().string().starts_with("history-"))
      aside.push_back(entry.path().filename().string());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(ParseGenerationName(aside[0].substr(8) + "-0001")) << aside[0];
  std::vector<std::string> old;
  for (const fs::path& entry : HistoryEntries(aside[0])) old.push_back(entry.filename().string());
  std::sort(old.begin(), old.end());
  ASSERT_EQ(old.size(), 3u);
  EXPECT_TRUE(FilesOfGeneration(aside[0], old[2]) == FilesOf(Step(3)));
}

TEST_F(GenerationStoreTest, ASetupOverAPoolWithoutHistoryPutsThatPoolInASeasonOfItsOwn) {
  thePool = Step(1);
  ASSERT_TRUE(WritePoolFiles());
  ASSERT_TRUE(SaveAs(Step(2), GenerationKind::Setup));
  ExpectSeason({{GenerationKind::Setup, Step(2)}});
  int seasonsAside = 0;
  for (const auto& entry : fs::directory_iterator("."))
    if (entry.path().filename().string().starts_with("history-")) {
      ++seasonsAside;
      const fs::path only = HistoryEntries(entry.path()).at(0);
      EXPECT_TRUE(FilesOfGeneration(entry.path().string(), only.filename().string()) ==
                  FilesOf(Step(1)));
    }
  EXPECT_EQ(seasonsAside, 1);
}

// Copies, not links: a live file written in place leaves the generation as it was, and a
// generation changed after it was kept reads as damaged.
TEST_F(GenerationStoreTest, ALiveFileWrittenInPlaceChangesNoGenerationAndAChangedOneIsDamaged) {
  ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
  const std::vector<StoredGeneration> season = Season();
  ASSERT_EQ(season.size(), 1u);
  {
    std::fstream live("PART4.PLX", std::ios::binary | std::ios::in | std::ios::out);
    live.seekp(40);
    live.put('\x7f');
  }
  PoolImage image;
  EXPECT_EQ(ReadGeneration(RealFileOps(), season[0], image), GenerationRead::Whole);
  EXPECT_TRUE(FilesOfGeneration("history", season[0].name) == FilesOf(Step(1)));
  const std::string copy = "history/" + season[0].name + "/PART4.PLX";
  const std::vector<std::pair<std::string, Bytes>> spoilings = {
      {"a byte changed",
       [&] {
         Bytes b = FilesOf(Step(1))[3];
         b[40] ^= 1;
         return b;
       }()},
      {"cut short",
       [&] {
         Bytes b = FilesOf(Step(1))[3];
         b.pop_back();
         return b;
       }()},
      {"one byte more",
       [&] {
         Bytes b = FilesOf(Step(1))[3];
         b.push_back(0);
         return b;
       }()},
  };
  for (const auto& [what, bytes] : spoilings) {
    WriteWholeFile(copy, bytes);
    EXPECT_EQ(ReadGeneration(RealFileOps(), season[0], image), GenerationRead::Damaged) << what;
  }
  fs::remove(copy);
  EXPECT_EQ(ReadGeneration(RealFileOps(), season[0], image), GenerationRead::Damaged);
  WriteWholeFile(copy, FilesOf(Step(1))[3]);
  WriteWholeFile("history/" + season[0].name + "/generation.txt", Bytes{'k'});
  EXPECT_EQ(ReadGeneration(RealFileOps(), Season()[0], image), GenerationRead::Damaged);
}

// The pool a spoilt newest generation held is kept again before it is replaced: the
// spoilt copy is never put back, and the history must still hold the pool whole.
TEST_F(GenerationStoreTest, APoolWhoseGenerationWasSpoiltIsKeptAgainBeforeTheNextSave) {
  ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
  ASSERT_TRUE(SaveAs(Step(2), GenerationKind::Update));
  Bytes spoilt = FilesOf(Step(2))[3];
  spoilt[40] ^= 1;
  WriteWholeFile("history/" + Season()[1].name + "/PART4.PLX", spoilt);
  ASSERT_TRUE(SaveAs(Step(3), GenerationKind::Update));
  const std::vector<StoredGeneration> season = Season();
  ASSERT_EQ(season.size(), 4u);
  PoolImage image;
  EXPECT_EQ(ReadGeneration(RealFileOps(), season[1], image), GenerationRead::Damaged);
  ASSERT_TRUE(season[2].note);
  EXPECT_EQ(season[2].note->kind, GenerationKind::Found);
  EXPECT_EQ(ReadGeneration(RealFileOps(), season[2], image), GenerationRead::Whole);
  EXPECT_TRUE(FilesOfGeneration("history", season[2].name) == FilesOf(Step(2)));
  EXPECT_TRUE(FilesOfGeneration("history", season[3].name) == FilesOf(Step(3)));
}

// The number of the call that puts the save's commit marker in place.
int CommitCall(const std::vector<LoggedCall>& log) {
  for (size_t i = 0; i < log.size(); ++i)
    if (log[i].call == FileCall::Rename && log[i].name == "PLX.COMMIT.new")
      return static_cast<int>(i) + 1;
  return 0;
}

// The calls of the history from `after` on.
int FirstHistoryCall(const std::vector<LoggedCall>& log, int after = 0) {
  for (size_t i = after; i < log.size(); ++i)
    if (log[i].name.starts_with("history")) return static_cast<int>(i) + 1;
  return 0;
}

// The calls a save makes after its commit point, that is those of keeping what it saved.
int FirstKeepingCall(const std::vector<LoggedCall>& log) {
  return FirstHistoryCall(log, CommitCall(log));
}

// Stopped after any call of the keeping, or with any write failing as on a full disk,
// the save stands, the history holds the generation whole or not at all, and the next
// save keeps the pool it finds on disk.
TEST_F(GenerationStoreTest, KeepingCutShortAtAnyCallLeavesTheSaveAndAWholeHistory) {
  const auto startOver = [] {
    for (const std::string& name : DirectoryListing()) fs::remove_all(name);
    ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
    thePool = Step(2);
  };
  startOver();
  FaultyFileOps counting;
  GenerationRequest update;
  update.kind = GenerationKind::Update;
  ASSERT_TRUE(Through(counting, [&] { return WritePoolFilesInHistory(update); }));
  const int first = FirstKeepingCall(counting.log);
  ASSERT_GT(first, 0);
  const int last = static_cast<int>(counting.log.size()) - 1;  // the lock's close follows
  for (int number = first; number <= last; ++number) {
    for (const bool fullDisk : {false, true}) {
      const LoggedCall& call = counting.log[number - 1];
      if (fullDisk && call.call != FileCall::Write) continue;
      SCOPED_TRACE("call " + std::to_string(number) + " on " + call.name +
                   (fullDisk ? ", failing" : ", then stopped"));
      startOver();
      {
        FaultyFileOps faulty;  // a program that stops lets go of its lock as it ends
        if (fullDisk)
          faulty.failCalls = {number};
        else
          faulty.stopAfter = number;
        EXPECT_TRUE(Through(faulty, [&] { return WritePoolFilesInHistory(update); }));
      }
      EXPECT_TRUE(PoolFilesOnDisk() == FilesOf(Step(2)));
      const std::vector<StoredGeneration> season = Season();
      ASSERT_TRUE(season.size() == 1 || season.size() == 2) << season.size();
      const bool kept = season.size() == 2;
      if (kept) ExpectSeason({{GenerationKind::Setup, Step(1)}, {GenerationKind::Update, Step(2)}});
      ASSERT_TRUE(SaveAs(Step(3), GenerationKind::Update));
      if (kept)
        ExpectSeason({{GenerationKind::Setup, Step(1)},
                      {GenerationKind::Update, Step(2)},
                      {GenerationKind::Update, Step(3)}});
      else
        ExpectSeason({{GenerationKind::Setup, Step(1)},
                      {GenerationKind::Found, Step(2)},
                      {GenerationKind::Update, Step(3)}});
      // Nothing of the cut-short keeping is left in the history.
      EXPECT_EQ(HistoryEntries().size(), 3u);
    }
  }
}

// A save made from one pool on disk goes ahead only over that pool: should another
// program have saved meanwhile (or the pool be gone), it touches nothing.
TEST_F(GenerationStoreTest, ASaveMadeFromAPoolIsRefusedOverAnotherTouchingNothing) {
  ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
  GenerationRequest correction;
  correction.kind = GenerationKind::Correction;
  const PoolFingerprints madeFrom = FingerprintsOf([] {
    PoolImage image;
    EncodePool(Step(1), image);
    return image;
  }());
  correction.madeFrom = madeFrom;
  ASSERT_TRUE(SaveAs(Step(2), GenerationKind::Update));  // another program's save
  for (const bool poolGone : {false, true}) {
    SCOPED_TRACE(poolGone ? "no pool" : "another pool");
    if (poolGone)
      for (const char* part : kPoolFileNames) fs::remove(part);
    const auto before = DirectorySnapshot();
    EXPECT_EQ(SaveKept(Step(3), correction, nullptr, madeFrom), SaveOutcome::Changed);
    EXPECT_EQ(DirectorySnapshot(), before);
  }
  for (int part = 0; part < kPartCount; ++part)  // the pool it was made from, put back
    WriteWholeFile(kPoolFileNames[part], FilesOf(Step(1))[part]);
  EXPECT_EQ(SaveKept(Step(3), correction, nullptr, madeFrom), SaveOutcome::Saved);
  ExpectSeason({{GenerationKind::Setup, Step(1)},
                {GenerationKind::Update, Step(2)},
                {GenerationKind::Found, Step(1)},
                {GenerationKind::Correction, Step(3)}});
}

// The folders of the seasons moved aside.
// The small pool with other players, picked as the small pool's are: another season's.
PoolState AnotherSeasonsPool() {
  PoolState pool = SmallPool();
  for (int16_t player = 1; player <= pool.playerCount; ++player)
    RenameWithPicks(pool, player, "Other " + std::to_string(player));
  return pool;
}

std::vector<std::string> SeasonsAside() {
  std::vector<std::string> aside;
  for (const auto& entry : fs::directory_iterator("."))
    if (entry.path().filename().string().starts_with("history-"))
      aside.push_back(entry.path().string());
  return aside;
}

// A setup's keeping cut short at any call, or with a write failing, leaves its pool for
// the next save to keep as found: in a season of its own, never after the one before.
TEST_F(GenerationStoreTest, ASetupWhoseKeepingWasCutShortNeverJoinsTheSeasonBefore) {
  const PoolState another = AnotherSeasonsPool();
  PoolState updated = another;
  updated.players[1].stats[StatCategory::Goals] = 7;
  GenerationRequest setup;
  setup.kind = GenerationKind::Setup;
  const auto startOver = [&] {
    for (const std::string& name : DirectoryListing()) fs::remove_all(name);
    ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
    ASSERT_TRUE(SaveAs(Step(2), GenerationKind::Update));
    thePool = another;
  };
  startOver();
  FaultyFileOps counting;
  ASSERT_TRUE(Through(counting, [&] { return WritePoolFilesInHistory(setup); }));
  const int first = FirstKeepingCall(counting.log);
  ASSERT_GT(first, 0);
  for (int number = first; number < static_cast<int>(counting.log.size()); ++number) {
    for (const bool fullDisk : {false, true}) {
      if (fullDisk && counting.log[number - 1].call != FileCall::Write) continue;
      SCOPED_TRACE("call " + std::to_string(number) + (fullDisk ? ", failing" : ", then stopped"));
      startOver();
      {
        FaultyFileOps faulty;
        if (fullDisk)
          faulty.failCalls = {number};
        else
          faulty.stopAfter = number;
        EXPECT_TRUE(Through(faulty, [&] { return WritePoolFilesInHistory(setup); }));
      }
      ASSERT_TRUE(SaveAs(updated, GenerationKind::Update));
      const std::vector<StoredGeneration> season = Season();
      ASSERT_EQ(season.size(), 2u);
      ASSERT_TRUE(season[0].note);
      const GenerationKind start = season[0].note->kind;
      EXPECT_TRUE(start == GenerationKind::Setup || start == GenerationKind::Found);
      ExpectSeason({{start, another}, {GenerationKind::Update, updated}});
      const std::vector<std::string> aside = SeasonsAside();
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(HistoryEntries(aside[0]).size(), 2u);
    }
  }
}

}  // namespace

// The names in history/ that are temporaries, left or not.
std::vector<std::string> TemporariesInHistory() {
  std::vector<std::string> names;
  for (const fs::path& entry : HistoryEntries())
    if (entry.filename().string().starts_with(".")) names.push_back(entry.filename().string());
  return names;
}

// Left temporaries as a copied folder or another user of a shared one may leave them.
void LeaveTemporaries(const fs::path& outside) {
  fs::create_directories("history/.x.partial/sub/deeper");
  WriteWholeFile("history/.x.partial/sub/file", Bytes{'x'});
  fs::create_directory_symlink("../..", "history/.x.partial/sub/up");
  fs::create_directory_symlink("..", "history/.y.partial");
  fs::create_directory_symlink(outside, "history/.z.partial");
  WriteWholeFile("history/.junk.partial", Bytes{'j'});
}

// The pool a save replaces, when the history lacks it, is kept before the commit point:
// stopped at any call of the history before it, the program leaves that pool on disk and
// the history whole; a call of the history failing there lets the save go ahead, and what
// the save says it kept is what the history holds. Nothing outside history/ is touched
// by the removal of what temporaries were left there, whatever they lead to.
TEST_F(GenerationStoreTest, APoolTheHistoryLacksIsKeptBeforeTheCommit) {
  const fs::path outside = fs::current_path() / "outside";
  GenerationRequest update;
  update.kind = GenerationKind::Update;
  const auto startOver = [&] {
    for (const std::string& name : DirectoryListing()) fs::remove_all(name);
    ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
    thePool = Step(5);
    ASSERT_TRUE(WritePoolFiles());  // a save that kept nothing
    fs::create_directory(outside);
    WriteWholeFile(outside / "keep", Bytes{'k'});
    LeaveTemporaries(outside);
    thePool = Step(6);
  };
  startOver();
  FaultyFileOps counting;
  KeptGenerations kept;
  ASSERT_EQ(Through(counting, [&] { return SaveKept(thePool, update, &kept); }),
            SaveOutcome::Saved);
  ASSERT_TRUE(kept.replacedNotInHistory && kept.replaced && kept.saved);
  const int commit = CommitCall(counting.log);
  int foundInPlace = 0;
  std::set<FileCall> calls;
  for (int number = 1; number < commit; ++number) {
    const LoggedCall& call = counting.log[number - 1];
    if (call.name.starts_with("history")) calls.insert(call.call);
    if (call.call == FileCall::Rename && call.name.starts_with("history/.")) foundInPlace = number;
  }
  EXPECT_GT(foundInPlace, 0) << "the found pool is in place before the commit";
  for (FileCall call : {FileCall::OpenFolder, FileCall::OpenFolderIn, FileCall::ListOpenFolder,
                        FileCall::RemoveIn, FileCall::RemoveFolderIn})
    EXPECT_TRUE(calls.contains(call)) << static_cast<int>(call);
  for (int number = FirstHistoryCall(counting.log); number < commit; ++number) {
    if (!counting.log[number - 1].name.starts_with("history")) continue;
    for (const bool failing : {false, true}) {
      SCOPED_TRACE("call " + std::to_string(number) + " on " + counting.log[number - 1].name +
                   (failing ? ", failing" : ", then stopped"));
      startOver();
      KeptGenerations told;
      SaveOutcome outcome;
      {
        FaultyFileOps faulty;
        if (failing)
          faulty.failCalls = {number};
        else
          faulty.stopAfter = number;
        outcome = Through(faulty, [&] { return SaveKept(thePool, update, &told); });
      }
      EXPECT_EQ(ReadWholeFile(outside / "keep"), Bytes{'k'});
      EXPECT_EQ(outcome, failing ? SaveOutcome::Saved : SaveOutcome::Failed);
      EXPECT_TRUE(PoolFilesOnDisk() == FilesOf(failing ? Step(6) : Step(5)));
      std::vector<std::pair<GenerationKind, PoolState>> expected = {
          {GenerationKind::Setup, Step(1)}};
      if (failing) {
        EXPECT_TRUE(told.saved || told.whySavedNot);
        if (told.replaced) expected.push_back({GenerationKind::Found, Step(5)});
        if (told.saved) expected.push_back({GenerationKind::Update, Step(6)});
        ExpectSeason(expected);
        if (!told.saved) expected.push_back({GenerationKind::Found, Step(6)});
      } else {
        expected.push_back({GenerationKind::Found, Step(5)});
      }
      ASSERT_TRUE(SaveAs(Step(7), GenerationKind::Update));
      expected.push_back({GenerationKind::Update, Step(7)});
      ExpectSeason(expected);
      EXPECT_EQ(TemporariesInHistory(), std::vector<std::string>{});
    }
  }
}

// Whatever shape a left temporary has, the next save removes it, following no link: one
// under the names this build writes temporaries under also when the hint spares the save
// its listing of the season, any other once the save lists it (the hint gone, as in a
// history an older build kept).
TEST_F(GenerationStoreTest, LeftTemporariesOfAnyShapeGoAndNothingTheyLeadToIsTouched) {
  const fs::path outside = fs::current_path() / "outside";
  for (const bool hinted : {true, false}) {
    SCOPED_TRACE(hinted ? "the hint trusted" : "the season listed");
    for (const std::string& name : DirectoryListing()) fs::remove_all(name);
    ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
    fs::create_directory(outside);
    WriteWholeFile(outside / "keep", Bytes{'k'});
    fs::create_directories("history/.keeping.partial/sub");
    fs::create_directory_symlink("../..", "history/.keeping.partial/sub/up");
    fs::create_directory_symlink(outside, "history/.keeping.partial/out");
    fs::create_symlink(outside / "keep", "history/.newest.partial");
    if (!hinted) {
      fs::remove(fs::path("history") / kNewestHintName);
      fs::create_directory_symlink(outside, "history/.a.partial");
      fs::create_symlink(outside / "keep", "history/.b.partial");
      fs::create_symlink("nowhere", "history/.c.partial");
      LeaveTemporaries(outside);
    }
    FaultyFileOps counting;
    GenerationRequest update;
    update.kind = GenerationKind::Update;
    thePool = Step(2);
    ASSERT_TRUE(Through(counting, [&] { return WritePoolFilesInHistory(update); }));
    EXPECT_EQ(std::count_if(counting.log.begin(), counting.log.end(),
                            [](const LoggedCall& call) {
                              return call.call == FileCall::ListOpenFolder &&
                                     call.name == kHistoryFolder;
                            }),
              hinted ? 0 : 1);
    EXPECT_EQ(ReadWholeFile(outside / "keep"), Bytes{'k'});
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
    EXPECT_EQ(TemporariesInHistory(), std::vector<std::string>{});
    ExpectSeason({{GenerationKind::Setup, Step(1)}, {GenerationKind::Update, Step(2)}});
  }
}

// What keeps a save from keeping its generation, the save standing all the same: each
// refused before anything is written in the history, or told with the call's own error.
TEST_F(GenerationStoreTest, WhatKeepsAGenerationFromBeingKeptIsTold) {
  struct Case {
    const char* what;
    std::function<void()> make;  // in a folder holding the pool of Step(1) and its history
    int failWrite;               // the number of the history's write made to fail, 0 for none
    std::string told;
  };
  const std::vector<Case> cases = {
      {"a history that is a link",
       [] {
         fs::rename("history", "elsewhere");
         fs::create_directory_symlink("elsewhere", "history");
       },
       0, "history is a symbolic link, which is never followed"},
      {"a history that is a file",
       [] {
         fs::remove_all("history");
         WriteWholeFile("history", Bytes{'h'});
       },
       0, "history is not a folder"},
      {"the last number a season can have",
       // The hint gone too, as an older build leaves the history: with it, a save would
       // take the number after the generation it names, which holds the pool on disk.
       [] {
         fs::create_directory("history/20261222T214005.123Z-999999999");
         fs::remove(fs::path("history") / kNewestHintName);
       },
       0, "history/20261222T214005.123Z-999999999 holds the last number a season can have"},
      {"a full disk", [] {}, 1, "cannot be written: No space left on device"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    for (const std::string& name : DirectoryListing()) fs::remove_all(name);
    ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
    each.make();
    const auto historyBefore = [] {
      std::map<std::string, std::string> seen;
      for (const auto& entry : fs::recursive_directory_iterator("history"))
        seen[entry.path().string()] = entry.is_symlink() ? "link" : "";
      return seen;
    };
    const auto before = fs::is_directory("history") ? historyBefore() : decltype(historyBefore()){};
    FaultyFileOps faulty;
    GenerationRequest update;
    update.kind = GenerationKind::Update;
    KeptGenerations kept;
    if (each.failWrite > 0) {
      FaultyFileOps counting;
      ASSERT_EQ(Through(counting, [&] { return SaveKept(Step(9), update); }), SaveOutcome::Saved);
      const int first = FirstKeepingCall(counting.log);
      for (int number = first, writes = 0; number <= static_cast<int>(counting.log.size());
           ++number)
        if (counting.log[number - 1].call == FileCall::Write && ++writes == each.failWrite)
          faulty.failCalls = {number};
      ASSERT_EQ(faulty.failCalls.size(), 1u);
      for (const std::string& name : DirectoryListing()) fs::remove_all(name);
      ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
    }
    ASSERT_EQ(Through(faulty, [&] { return SaveKept(Step(2), update, &kept); }),
              SaveOutcome::Saved);
    EXPECT_TRUE(PoolFilesOnDisk() == FilesOf(Step(2)));
    EXPECT_FALSE(kept.saved);
    ASSERT_TRUE(kept.whySavedNot);
    EXPECT_TRUE(kept.whySavedNot->Text().ends_with(each.told)) << kept.whySavedNot->Text();
    if (each.failWrite > 0) {
      EXPECT_EQ(kept.whySavedNot->error, ENOSPC);
    } else if (fs::is_directory("history")) {
      EXPECT_EQ(historyBefore(), before) << "nothing written in the history";
    }
  }
}

namespace {

// A generation's copy is the history's own file: one that is a symbolic link (to a whole
// copy even) is not read through, while a pool file may be a link to the pool kept
// elsewhere.
TEST_F(GenerationStoreTest, AGenerationsFileThatIsALinkIsNotReadThrough) {
  ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
  const std::vector<StoredGeneration> season = Season();
  ASSERT_EQ(season.size(), 1u);
  const fs::path copy = fs::path("history") / season[0].name / kPoolFileNames[2];
  fs::copy_file(copy, "elsewhere");
  fs::remove(copy);
  fs::create_symlink(fs::absolute("elsewhere"), copy);
  PoolImage image;
  EXPECT_EQ(ReadGeneration(RealFileOps(), season[0], image), GenerationRead::Damaged);
  fs::rename(kPoolFileNames[2], "PART3.PLX.elsewhere");
  fs::create_symlink(fs::absolute("PART3.PLX.elsewhere"), kPoolFileNames[2]);
  PoolState loaded;
  EXPECT_EQ(LoadPoolFiles(loaded, {1000}).outcome, ReadOutcome::Read);
  EXPECT_TRUE(loaded == Step(1));
}

// So many picks, from Bob's last backwards, taken by players of their own.
PoolState Replaced(PoolState pool, int picks) {
  for (int replaced = 0; replaced < picks; ++replaced) {
    const int person = 2 - replaced / 3, pick = 3 - replaced % 3;
    const int player = AddPlayer(pool, "New " + std::to_string(replaced), 1);
    pool.persons[person].picks[pick] = pool.players[player].name;
    pool.persons[person].pickTeams[pick] = 1;
  }
  return pool;
}

// A pool found on disk that the season does not end with: a repair of the roster whose
// generation was missed keeps the season, and the pool is kept in it as found; another
// season's pool, or one of other rules, starts a new season, the old one moved aside.
struct FoundOnDiskCase {
  const char* what;
  PoolState (*found)();
  bool newSeason;
};

const FoundOnDiskCase kFoundOnDisk[] = {
    {"a person renamed",
     [] {
       PoolState pool = Step(2);
       pool.persons[1].name = "Alicia";
       return pool;
     },
     false},
    {"a player renamed with his picks",
     [] {
       PoolState pool = Step(2);
       RenameWithPicks(pool, 1, "Ann Sharred");
       return pool;
     },
     false},
    {"a person added",
     [] {
       PoolState pool = Step(2);
       const int cleo = AddPerson(pool, "Cleo");
       for (int16_t player : {2, 3, 4}) AddPickOf(pool, cleo, player);
       return pool;
     },
     false},
    {"half the picks replaced", [] { return Replaced(Step(2), 3); }, false},
    {"more than half replaced", [] { return Replaced(Step(2), 4); }, true},
    {"another season's files copied in", [] { return AnotherSeasonsPool(); }, true},
    {"other rules",
     [] {
       PoolState pool = Step(2);
       pool.rules.weight[StatCategory::Goals] = 3;
       return pool;
     },
     true},
};

class FoundOnDiskTest : public GenerationStoreTest,
                        public ::testing::WithParamInterface<FoundOnDiskCase> {};

TEST_P(FoundOnDiskTest, OnlyAnotherSeasonsPoolStartsANewSeason) {
  const FoundOnDiskCase& c = GetParam();
  ASSERT_TRUE(SaveAs(Step(1), GenerationKind::Setup));
  ASSERT_TRUE(SaveAs(Step(2), GenerationKind::Update));
  const PoolState found = c.found();
  thePool = found;
  ASSERT_TRUE(WritePoolFiles());  // saved, its generation missed
  PoolState updated = found;
  updated.players[1].stats[StatCategory::Goals] = 9;
  ASSERT_TRUE(SaveAs(updated, GenerationKind::Update));
  if (c.newSeason) {
    ExpectSeason({{GenerationKind::Found, found}, {GenerationKind::Update, updated}});
    EXPECT_EQ(SeasonsAside().size(), 1u);
  } else {
    ExpectSeason({{GenerationKind::Setup, Step(1)},
                  {GenerationKind::Update, Step(2)},
                  {GenerationKind::Found, found},
                  {GenerationKind::Update, updated}});
    EXPECT_TRUE(SeasonsAside().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Pools, FoundOnDiskTest, ::testing::ValuesIn(kFoundOnDisk), NamedByWhat());

}  // namespace
