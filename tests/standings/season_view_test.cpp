// What the shared standings say of the season, from the history beside the pool.

#include "standings/season_view.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "season/generations.h"
#include "store/pool_files.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"
#include "tests/support/case_name.h"

namespace {

// The small pool with Bob ahead of Alice by `lead` points.
PoolState WithLead(int lead) {
  // Person 1 is Alice, held at 10 points, and person 2 is Bob, so a negative lead puts him behind:
  // -5 gives him 5 points. Between two of these pools Bob gains the difference of the leads, 8
  // from -5 to 3, and Alice gains 0.
  PoolState pool = SmallPool();
  pool.persons[1].points = 10;
  pool.persons[2].points = static_cast<int16_t>(10 + lead);
  return pool;
}

// Adds one generation to the history, so the order of the calls is the order of the season. It
// leaves thePool as the pool saved. The assertion returns from this helper only: the test is
// marked failed but carries on.
void SaveAs(const PoolState& pool, GenerationKind kind, std::vector<RosterRecord> roster = {}) {
  thePool = pool;
  GenerationRequest request;
  request.kind = kind;
  request.roster = std::move(roster);
  ASSERT_TRUE(WritePoolFilesInHistory(request));
}

class SeasonViewTest : public PoolFilesTest {
 protected:
  void SetUp() override {
    PoolFilesTest::SetUp();
    // The expected lines hold local times; with the zone set to UTC, 21:40 is the same on every
    // machine.
    setenv("TZ", "UTC", 1);
    tzset();
  }
};

TEST_F(SeasonViewTest, WithoutHistoryTheFilesTimeAndNoMovement) {
  thePool = WithLead(1);
  ASSERT_TRUE(WritePoolFiles());
  const std::time_t touched = 1797975605;  // 22 Dec 2026, 21:40:05 UTC
  // The file clock may count from another epoch than the system clock, so the time is converted
  // and not copied as a number.
  const std::filesystem::file_time_type when = std::filesystem::file_time_type::clock::from_sys(
      std::chrono::system_clock::from_time_t(touched));
  // The saved line takes its time from this file when there is no history. The seconds are
  // dropped: 21:40:05 is told as 21:40.
  std::filesystem::last_write_time("PART1.PLX", when);
  const SeasonViewResult result = ViewOfSeason(WithLead(1), std::nullopt);
  EXPECT_EQ(result.problem, SeasonViewResult::Problem::None);
  EXPECT_EQ(result.view.savedLine, "after the save of 22 Dec 2026, 21:40");
  EXPECT_FALSE(result.view.movement);
}

// The newest generation holds the pool shown, so it is compared with the one before it. Bob goes
// from 5 points to 13 against Alice's 10: he gains 8 and rises one place, and she falls one.
TEST_F(SeasonViewTest, TheNewestGenerationShownMovesSinceTheOneBefore) {
  SaveAs(WithLead(-5), GenerationKind::Setup);
  SaveAs(WithLead(3), GenerationKind::Update);
  const SeasonViewResult result = ViewOfSeason(WithLead(3), std::nullopt);
  // The list runs from oldest to newest. The generation is copied out of it because the list
  // itself is gone at the end of this statement.
  const StoredGeneration newest = ListSeason(RealFileOps())->back();
  EXPECT_EQ(result.view.savedLine, "after the update of " + LocalSaveTime(newest.parsed.seconds));
  ASSERT_TRUE(result.view.movement);
  EXPECT_EQ((*result.view.movement)[2].Places(), 1);
  EXPECT_EQ((*result.view.movement)[2].Gained(), 8);
  EXPECT_EQ((*result.view.movement)[1].Places(), -1);
}

// The last write goes to the pool files without a generation, so no generation holds the pool
// shown. The newest one is then what it is compared with: from -2 to 4 Bob gains 6, where the
// setup would give 9.
TEST_F(SeasonViewTest, APoolTheHistoryDoesNotEndWithMovesSinceTheNewest) {
  SaveAs(WithLead(-5), GenerationKind::Setup);
  SaveAs(WithLead(-2), GenerationKind::Correction);
  thePool = WithLead(4);
  ASSERT_TRUE(WritePoolFiles());
  const SeasonViewResult result = ViewOfSeason(WithLead(4), std::nullopt);
  EXPECT_TRUE(result.view.savedLine.starts_with("after the save of ")) << result.view.savedLine;
  ASSERT_TRUE(result.view.movement);
  EXPECT_EQ((*result.view.movement)[2].Gained(), 6);
}

TEST_F(SeasonViewTest, SinceAGenerationAskedForByNumberOrName) {
  SaveAs(WithLead(-5), GenerationKind::Setup);
  SaveAs(WithLead(-2), GenerationKind::Update);
  SaveAs(WithLead(3), GenerationKind::Update);
  const std::string first = (*ListSeason(RealFileOps()))[0].name;
  // Generations are numbered from 1, leading zeros do not matter, and the full name is taken as
  // well. All three words mean the setup at -5, so Bob's gain to 3 is 8.
  for (const std::string& word : {std::string("1"), std::string("0001"), first}) {
    const SeasonViewResult result = ViewOfSeason(WithLead(3), word);
    ASSERT_TRUE(result.view.movement) << word;
    EXPECT_EQ((*result.view.movement)[2].Gained(), 8) << word;
  }
  // The season has three generations, so 4 is the first number past its end.
  const SeasonViewResult unknown = ViewOfSeason(WithLead(3), std::string("4"));
  EXPECT_EQ(unknown.problem, SeasonViewResult::Problem::UnknownGeneration);
  EXPECT_EQ(unknown.text, "unknown generation '4' (see pucktally-history list)");
  // Changes the size of one stored file so that it no longer matches its fingerprint. This comes
  // last because the checks above need the first generation whole.
  std::filesystem::resize_file("history/" + first + "/PART3.PLX", 100);
  const SeasonViewResult damaged = ViewOfSeason(WithLead(3), std::string("1"));
  EXPECT_EQ(damaged.problem, SeasonViewResult::Problem::DamagedGeneration);
  EXPECT_EQ(damaged.text,
            "generation " + first + " is damaged: its files do not match its fingerprints");
}

// The movement by default: since the standings before the latest step of the season (a
// setup, an update, a save), so that the repairs made after it count with it.
struct StepCase {
  const char* what;
  std::vector<std::pair<GenerationKind, int>> season;  // each save's kind and Bob's lead
  // Empty when no movement at all is expected.
  std::optional<int> gained;                           // Bob's, since the one compared with
  std::string since;  // the start of the line naming it: "the update of "
};

using K = GenerationKind;

// Corrections, restores and undos are passed over going back from the newest save until a setup,
// an update or a save is met; the generation before that one is compared with. In the restore row
// the step is the update at -2, so the setup at -5 is used: 3 - (-5) = 8. In the undo row the step
// is the save at -1, so the update at -2 is used and the gain is 5. When the step reached is the
// first generation, there is nothing to compare with.
const StepCase kStepCases[] = {
    {"an update after a setup", {{K::Setup, -5}, {K::Update, 3}}, 8, "the setup of "},
    {"a correction after an update counts with it",
     {{K::Setup, -5}, {K::Update, -2}, {K::Correction, 3}},
     8,
     "the setup of "},
    {"a restore and a correction after an update",
     {{K::Setup, -5}, {K::Update, -2}, {K::Restore, 1}, {K::Correction, 3}},
     8,
     "the setup of "},
    {"an update after a correction starts from it",
     {{K::Setup, -5}, {K::Update, -2}, {K::Correction, 0}, {K::Update, 3}},
     3,
     "the correction of "},
    {"an undo after the save of a closed window",
     {{K::Setup, -5}, {K::Update, -2}, {K::Saved, -1}, {K::Undo, 3}},
     5,
     "the update of "},
    {"a correction after a pool found", {{K::Found, -5}, {K::Correction, 2}}, std::nullopt, ""},
    {"corrections after a setup have nothing before it",
     {{K::Setup, -5}, {K::Correction, 2}, {K::Correction, 3}},
     std::nullopt,
     ""},
};

// The parameter comes through WithParamInterface because the fixture already derives from the test
// class; TestWithParam would bring in a second one.
class LatestStepTest : public SeasonViewTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LatestStepTest, TheMovementIsSinceTheStandingsBeforeIt) {
  const StepCase& c = GetParam();
  for (const auto& [kind, lead] : c.season) SaveAs(WithLead(lead), kind);
  // Shows the pool of the last save, so that the history ends with it and the walk back starts at
  // the newest generation.
  const SeasonViewResult result = ViewOfSeason(WithLead(c.season.back().second), std::nullopt);
  EXPECT_EQ(result.problem, SeasonViewResult::Problem::None);
  ASSERT_EQ(result.view.movement.has_value(), c.gained.has_value());
  // With no movement there is no gain to read, and the check of the since line does not apply.
  if (!c.gained) return;
  EXPECT_EQ((*result.view.movement)[2].Gained(), *c.gained);
  EXPECT_TRUE(result.view.sinceLine.starts_with(c.since)) << result.view.sinceLine;
}

INSTANTIATE_TEST_SUITE_P(Seasons, LatestStepTest, ::testing::ValuesIn(kStepCases), NamedByWhat());

// A generation of a later build, of a kind this one does not know, is a step all the same.
TEST_F(SeasonViewTest, AKindOfALaterBuildIsAStep) {
  // The third save, at 1, is given the unknown kind and the correction after it counts with it, so
  // the comparison is with the second, at -2: a gain of 5. Were the unknown kind passed over like
  // a correction, the step would be the second save and the gain 8, counted from the setup.
  SaveAs(WithLead(-5), GenerationKind::Setup);
  SaveAs(WithLead(-2), GenerationKind::Update);
  SaveAs(WithLead(1), GenerationKind::Update);
  SaveAs(WithLead(3), GenerationKind::Correction);
  const std::vector<StoredGeneration> season = *ListSeason(RealFileOps());
  const std::string note = "history/" + season[2].name + "/generation.txt";
  Bytes text = ReadWholeFile(note);
  const std::string import = "kind: import";
  std::string rewritten(text.begin(), text.end());
  // Only the first line, which holds the kind, is replaced. Its line end and the rest of the note
  // stay as they were saved.
  rewritten.replace(0, rewritten.find('\n'), import);
  WriteWholeFile(note, Bytes(rewritten.begin(), rewritten.end()));
  const SeasonViewResult result = ViewOfSeason(WithLead(3), std::nullopt);
  ASSERT_TRUE(result.view.movement);
  EXPECT_EQ((*result.view.movement)[2].Gained(), 5);
  EXPECT_EQ(result.view.sinceLine, "the update of " + LocalSaveTime(season[1].parsed.seconds));
}

// What the page and --since read of a season of 20: from the hint of its newest generations
// alone when its newest holds the pool shown and the generations needed are among its names,
// otherwise from the listing of history/; the view the same either way.
struct HintCase {
  const char* what;
  std::vector<GenerationKind> season;  // each save's kind; Bob's lead is its number
  // An empty word stands for the name of the seventeenth generation, which is not known until the
  // saves are made; the test puts it in.
  std::optional<std::string> since;
  std::function<void()> make;  // done to the history after the saves
  // How often history/ may be listed while the view is made: 0 when the hint is enough, 1 when it
  // is not.
  int listings;
};

// A setup, an update, then saves of this kind.
std::vector<GenerationKind> SetupThen(GenerationKind kind) {
  std::vector<GenerationKind> season(20, kind);
  season[0] = GenerationKind::Setup;
  season[1] = GenerationKind::Update;
  return season;
}

// Replaces the whole hint; its names stand one to a line.
void WriteHint(const std::string& text) {
  WriteWholeFile(std::string("history/") + kNewestHintName, Bytes(text.begin(), text.end()));
}

// The hint names the first generation and some of the newest, so asking for 1 needs no listing but
// asking for 3 does. With corrections from the third save on, the walk must go back to the update
// in second place, past the names in the hint. The last row removes the nineteenth generation, the
// one the newest update would be compared with, so the view has to find another from the listing.
const HintCase kHintCases[] = {
    {"the latest update", SetupThen(K::Update), std::nullopt, [] {}, 0},
    {"since the first", SetupThen(K::Update), "1", [] {}, 0},
    {"since one of the newest by name", SetupThen(K::Update), "", [] {}, 0},
    {"since one before the newest the hint names", SetupThen(K::Update), "3", [] {}, 1},
    {"corrections back past the names of the hint", SetupThen(K::Correction), std::nullopt, [] {},
     1},
    {"the hint gone", SetupThen(K::Update), std::nullopt,
     [] { std::filesystem::remove(std::string("history/") + kNewestHintName); }, 1},
    {"the hint spoilt", SetupThen(K::Update), std::nullopt, [] { WriteHint("spoilt\n"); }, 1},
    {"the hint naming an older newest", SetupThen(K::Update), std::nullopt,
     [] {
       // A well-formed hint that stops one generation short: the twentieth, which holds the pool
       // shown, is not in it, so it cannot be relied on.
       const std::vector<StoredGeneration> season = *ListSeason(RealFileOps());
       WriteHint(season[0].name + "\n" + season[17].name + "\n" + season[18].name + "\n");
     },
     1},
    {"a generation the walk needs removed by hand", SetupThen(K::Update), std::nullopt,
     [] { std::filesystem::remove_all("history/" + (*ListSeason(RealFileOps()))[18].name); }, 1},
};

class HintedViewTest : public SeasonViewTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintedViewTest, TheViewIsTheListingsReadingFewer) {
  const HintCase& c = GetParam();
  // The lead is the index of the save, so each generation holds a different pool and the twentieth
  // has Bob 19 ahead.
  for (size_t number = 0; number < c.season.size(); ++number)
    SaveAs(WithLead(static_cast<int>(number)), c.season[number]);
  std::optional<std::string> since = c.since;
  // Done before the counting starts, so that this listing is not taken for one of the view's.
  if (since && since->empty()) since = (*ListSeason(RealFileOps()))[16].name;
  c.make();
  const PoolState shown = WithLead(static_cast<int>(c.season.size()) - 1);
  // Used here for its log alone: no failure is asked of it, and the calls made inside Through are
  // recorded.
  FaultyFileOps counting;
  const SeasonViewResult hinted = Through(counting, [&] { return ViewOfSeason(shown, since); });
  int listings = 0;
  for (const LoggedCall& call : counting.log)
    listings += call.call == FileCall::ListFolder && call.name == kHistoryFolder;
  EXPECT_EQ(listings, c.listings);
  // Without the hint the second view can come from the listing only, which makes it the measure
  // for the first.
  std::filesystem::remove(std::string("history/") + kNewestHintName);
  const SeasonViewResult listed = ViewOfSeason(shown, since);
  EXPECT_EQ(hinted.problem, listed.problem);
  EXPECT_EQ(hinted.view.savedLine, listed.view.savedLine);
  EXPECT_EQ(hinted.view.sinceLine, listed.view.sinceLine);
  ASSERT_EQ(hinted.view.movement.has_value(), listed.view.movement.has_value());
  // Two views without movement would also agree, so a movement is required before the gains are
  // compared.
  ASSERT_TRUE(hinted.view.movement);
  for (int person = 1; person <= 2; ++person)
    EXPECT_EQ((*hinted.view.movement)[person].Gained(), (*listed.view.movement)[person].Gained());
}

INSTANTIATE_TEST_SUITE_P(Seasons, HintedViewTest, ::testing::ValuesIn(kHintCases), NamedByWhat());

// Alice renamed Alicia in the third generation of twenty: the movement since the first
// follows her across the rename, read from the notes between, and the hint, which lacks
// the third, gives way to the listing.
TEST_F(SeasonViewTest, APersonRenamedIsFollowedFromTheNotesBetween) {
  // Index 2 is the third save, the first to hold the new name. Alice's points stay at 10
  // throughout.
  const auto pool = [](int number) {
    PoolState pool = WithLead(number);
    if (number >= 2) pool.persons[1].name = "Alicia";
    return pool;
  };
  // Only the third save carries the roster record from Alice to Alicia, so the rename can be
  // learned from that generation's note and from no other.
  for (int number = 0; number < 20; ++number)
    SaveAs(pool(number),
           number == 0   ? GenerationKind::Setup
           : number == 2 ? GenerationKind::Correction
                         : GenerationKind::Update,
           number == 2 ? std::vector<RosterRecord>{{RosterRecord::Kind::Person, "Alice", "Alicia",
                                                    0, 0, 1, 1}}
                       : std::vector<RosterRecord>{});
  FaultyFileOps counting;
  const SeasonViewResult result =
      Through(counting, [&] { return ViewOfSeason(pool(19), std::string("1")); });
  int listings = 0;
  for (const LoggedCall& call : counting.log)
    listings += call.call == FileCall::ListFolder && call.name == kHistoryFolder;
  // Asking for the first generation takes no listing when the hint is enough, as in the table
  // above; the rename is what makes it one here.
  EXPECT_EQ(listings, 1);
  ASSERT_TRUE(result.view.movement);
  // Without the rename followed, Alicia would be absent from the first generation and count as
  // someone who joined since.
  EXPECT_FALSE((*result.view.movement)[1].joined);
  EXPECT_EQ((*result.view.movement)[1].Gained(), 0);
  EXPECT_EQ((*result.view.movement)[2].Gained(), 19);
}

}  // namespace
