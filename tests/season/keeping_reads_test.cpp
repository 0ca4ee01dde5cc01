// What a save that keeps its generation reads of the season, counted through the file
// calls: the hint, and of the generations the newest alone, with no listing of history/,
// unless the pool it was made from is an older one, whose note names it; or the one
// listing, when the hint is not to be trusted.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pool/pool_state.h"
#include "season/generations.h"
#include "store/pool_image.h"
#include "store/save_protocol.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"

namespace {

PoolState Step(int goals) {
  PoolState pool = SmallPool();
  pool.players[1].stats[StatCategory::Goals] = static_cast<int16_t>(goals);
  return pool;
}

GenerationRequest Kind(GenerationKind kind) {
  GenerationRequest request;
  request.kind = kind;
  return request;
}

PoolFingerprints FingerprintsOfPool(const PoolState& pool) {
  PoolImage image;
  EncodePool(pool, image);
  return FingerprintsOf(image);
}

class KeepingReadsTest : public PoolFilesTest {
 protected:
  // Steps 1 to `count`, each kept; the names of the generations in order.
  std::vector<std::string> KeepSeason(int count) {
    for (int step = 1; step <= count; ++step) {
      thePool = Step(step);
      EXPECT_TRUE(WritePoolFilesInHistory(
          Kind(step == 1 ? GenerationKind::Setup : GenerationKind::Update)));
    }
    return Names();
  }

  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    const std::vector<StoredGeneration> season = ListSeason(RealFileOps()).value();
    for (const StoredGeneration& generation : season) names.push_back(generation.name);
    return names;
  }

  // thePool saved as an update made from that pool, through counted calls: per
  // generation, the files of it opened for reading; and the listings of history/.
  void CountedSave(const PoolState& madeFrom) {
    GenerationRequest update = Kind(GenerationKind::Update);
    update.madeFrom = FingerprintsOfPool(madeFrom);
    FaultyFileOps counting;
    ASSERT_TRUE(Through(counting, [&] { return WritePoolFilesInHistory(update); }));
    const std::string history = std::string(kHistoryFolder) + "/";
    for (const LoggedCall& call : counting.log) {
      if (call.call == FileCall::ListFolder || call.call == FileCall::ListOpenFolder)
        listings += call.name == kHistoryFolder;
      if (call.call != FileCall::OpenForReading || !call.name.starts_with(history)) continue;
      const size_t slash = call.name.find('/', history.size());
      if (slash == std::string::npos) {
        ++hintsRead;
        continue;
      }
      ++read[call.name.substr(history.size(), slash - history.size())][call.name.substr(slash + 1)];
    }
  }

  std::map<std::string, std::map<std::string, int>> read;
  int listings = 0;
  int hintsRead = 0;
};

const std::map<std::string, int> kNoteAndFiles = {
    {"PART1.PLX", 1}, {"PART2.PLX", 1}, {"PART3.PLX", 1}, {"PART4.PLX", 1}, {"generation.txt", 1}};

TEST_F(KeepingReadsTest, ASaveOfTheNewestReadsTheNewestAloneAndListsNothing) {
  const std::vector<std::string> season = KeepSeason(6);
  thePool = Step(7);
  CountedSave(Step(6));
  EXPECT_EQ(listings, 0);
  EXPECT_EQ(hintsRead, 1);
  // Its note, and its files to check that they are whole.
  EXPECT_EQ(read, (std::map<std::string, std::map<std::string, int>>{{season[5], kNoteAndFiles}}));
  const std::vector<StoredGeneration> after = ListSeason(RealFileOps()).value();
  ASSERT_EQ(after.size(), 7u);
  EXPECT_EQ(after[6].note->loaded, season[5]);
}

TEST_F(KeepingReadsTest, ASaveMadeFromAnOlderOneReadsTheNotesBackToIt) {
  const std::vector<std::string> season = KeepSeason(3);
  const PoolState loaded = thePool;
  // Two saves of another program meanwhile; this one then saves what it made of step 3.
  for (int step : {4, 5}) {
    thePool = Step(step);
    ASSERT_TRUE(WritePoolFilesInHistory(Kind(GenerationKind::Correction)));
  }
  const std::vector<std::string> meanwhile = Names();
  thePool = Step(6);
  CountedSave(loaded);
  // The newest is found by the hint; the older ones by the listing.
  EXPECT_EQ(listings, 1);
  EXPECT_EQ(hintsRead, 1);
  EXPECT_EQ(read, (std::map<std::string, std::map<std::string, int>>{
                      {meanwhile[2], {{"generation.txt", 1}}},
                      {meanwhile[3], {{"generation.txt", 1}}},
                      {meanwhile[4], kNoteAndFiles}}));
  const std::vector<StoredGeneration> after = ListSeason(RealFileOps()).value();
  ASSERT_EQ(after.size(), 6u);
  EXPECT_EQ(after[5].note->loaded, season[2]);
}

// The hint of the newest generation is trusted only when the generation it names holds the
// pool on disk; whatever else it is, the save lists the season, keeps what it would have
// kept without the hint, and leaves a hint the next save trusts.
TEST_F(KeepingReadsTest, TheHintIsTrustedOnlyWhenItsGenerationHoldsThePoolOnDisk) {
  namespace fs = std::filesystem;
  const std::string hint = std::string(kHistoryFolder) + "/" + kNewestHintName;
  const auto hintOf = [](const std::string& name) { return Bytes(name.begin(), name.end()); };
  struct Case {
    const char* what;
    // Done to a season of three updates kept, the pool on disk the third's; the names.
    std::function<void(const std::vector<std::string>&)> make;
    int listings;
    bool foundKept;  // the pool on disk is no longer the history's newest
  };
  const std::vector<Case> cases = {
      {"as the last save left it", [](const auto&) {}, 0, false},
      {"naming the generation before the newest",
       [&](const auto& season) {
         WriteWholeFile(hint, hintOf(season[0] + "\n" + season[1] + "\n"));
       },
       1, false},
      {"missing", [&](const auto&) { fs::remove(hint); }, 1, false},
      {"cut short", [&](const auto& season) { WriteWholeFile(hint, hintOf(season[2])); }, 1, false},
      {"not a name", [&](const auto&) { WriteWholeFile(hint, hintOf("newest\n")); }, 1, false},
      {"too long to be one", [&](const auto&) { WriteWholeFile(hint, Bytes(4096, '1')); }, 1,
       false},
      {"a link to the right name",
       [&](const auto& season) {
         WriteWholeFile("elsewhere", hintOf(season[2] + "\n"));
         fs::remove(hint);
         fs::create_symlink(fs::current_path() / "elsewhere", hint);
       },
       1, false},
      {"naming a generation removed by hand",
       [](const auto& season) { fs::remove_all(std::string(kHistoryFolder) + "/" + season[2]); }, 1,
       true},
      {"left behind by a save of an older build, which keeps no hint",
       [&](const auto&) {
         const Bytes before = ReadWholeFile(hint);
         thePool = Step(4);
         ASSERT_TRUE(WritePoolFilesInHistory(Kind(GenerationKind::Update)));
         WriteWholeFile(hint, before);
       },
       1, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    for (const std::string& name : DirectoryListing()) fs::remove_all(name);
    const std::vector<std::string> season = KeepSeason(3);
    each.make(season);
    const size_t before = Names().size();
    listings = 0;
    const PoolState onDisk = thePool;  // the pool last saved
    thePool = Step(5);
    CountedSave(onDisk);
    EXPECT_EQ(listings, each.listings);
    const std::vector<StoredGeneration> after = ListSeason(RealFileOps()).value();
    ASSERT_EQ(after.size(), before + (each.foundKept ? 2 : 1));
    for (size_t number = 0; number < after.size(); ++number)
      EXPECT_EQ(after[number].parsed.sequence, static_cast<int>(number) + 1);
    EXPECT_EQ(after.back().note->kind, GenerationKind::Update);
    EXPECT_EQ(after[after.size() - 2].note->kind,
              each.foundKept ? GenerationKind::Found : GenerationKind::Update);
    std::string names;
    for (const StoredGeneration& generation : after) names += generation.name + "\n";
    EXPECT_EQ(ReadWholeFile(hint), hintOf(names));
    listings = 0;
    thePool = Step(6);
    CountedSave(Step(5));
    EXPECT_EQ(listings, 0) << "the hint the save left is trusted";
  }
}

// Of a long season the hint holds its first generation and its fifteen newest, whichever
// way the save found the newest.
TEST_F(KeepingReadsTest, TheHintHoldsTheFirstGenerationAndTheNewest) {
  const std::string hint = std::string(kHistoryFolder) + "/" + kNewestHintName;
  for (const bool listed : {false, true}) {
    SCOPED_TRACE(listed ? "the season listed" : "the hint trusted");
    for (const std::string& name : DirectoryListing()) std::filesystem::remove_all(name);
    KeepSeason(19);
    if (listed) std::filesystem::remove(hint);
    thePool = Step(20);
    ASSERT_TRUE(WritePoolFilesInHistory(Kind(GenerationKind::Update)));
    const std::vector<std::string> season = Names();
    ASSERT_EQ(season.size(), 20u);
    std::string expected = season[0] + "\n";
    for (size_t number = 5; number < season.size(); ++number) expected += season[number] + "\n";
    EXPECT_EQ(ReadWholeFile(hint), Bytes(expected.begin(), expected.end()));
  }
}

}  // namespace
