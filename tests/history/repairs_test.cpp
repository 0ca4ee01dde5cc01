// The repairs on a pool the command read, with what they recompute by the pool's own rules.

#include "history/repairs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "history/command_line.h"
#include "pool/pool_state.h"
#include "tests/support/case_name.h"
#include "tests/support/pool_builder.h"

namespace {

// Goals 2 points, assists 1; Bo Orr plays for BOS (12) and, another player, for TOR (1);
// Al picked both, Cy the Boston one and Di Tam.
PoolState RepairPool() {
  // The numbers the tests rely on: players 1, 2 and 3 have 3, 20 and 4 points, so Al has 3 + 20 =
  // 23, Cy 20 + 4 = 24 and Di 4 + 4 = 8. Changing a row here changes expected values throughout.
  PoolState pool;
  GivePoints(pool, StatCategory::Goals, 2);
  GivePoints(pool, StatCategory::Assists, 1);
  const struct {
    const char* name;
    int team, goals, assists;
  } players[] = {{"Bo Orr", 1, 1, 1}, {"Bo Orr", 12, 10, 0}, {"Di Tam", 24, 0, 4}};
  for (const auto& [name, team, goals, assists] : players) {
    PlayerRecord& player = pool.players[AddPlayer(pool, name, team)];
    player.stats[StatCategory::Goals] = static_cast<int16_t>(goals);
    player.stats[StatCategory::Assists] = static_cast<int16_t>(assists);
    // Repeats by hand the weights given to GivePoints above, so the two must be changed together.
    player.points = static_cast<int16_t>(2 * goals + assists);
  }
  const struct {
    const char* name;
    // Player numbers, in the order the players were added. The same number twice is allowed and
    // counts twice.
    int first, second;
  } people[] = {{"Al", 1, 2}, {"Cy", 2, 3}, {"Di", 3, 3}};
  for (const auto& [name, first, second] : people) {
    const int person = AddPerson(pool, name);
    AddPickOf(pool, person, first);
    AddPickOf(pool, person, second);
    pool.persons[person].points =
        static_cast<int16_t>(pool.players[first].points + pool.players[second].points);
  }
  return pool;
}

// The refusal of a word that names no team, with the words that do, written out here apart
// from the tables they come from.
std::string UnknownTeam(const std::string& word) {
  // The word is quoted back as typed, so "sea" stays in lower case. The pool's codes stand in
  // order of their numbers: TOR is 1, BOS 12 and TAM 24.
  return "unknown team '" + word +
         "': a TEAM is its number 1 to 24, its code (TOR, DET, CHI, MIN, STL, EDM, CAL, WIN, "
         "VAN, LOS, MON, BOS, BUF, QUE, HAR, NYI, NJD, WAS, PIT, NYR, PHI, OTT, SAN, TAM) or "
         "today's code of its club (CGY, LAK, MTL, SJS, TBL, WSH, DAL, COL, CAR, UTA, ARI, WPG)";
}

// Every repair works on the pool it is given: the program's own pool stays as a start of
// the command finds it.
class RepairsTest : public ::testing::Test {
 protected:
  // Runs after each test of the fixture and of those derived from it, so a repair that wrote to
  // the global pool instead of its argument would fail whichever test caused it.
  void TearDown() override { EXPECT_TRUE(thePool == PoolState{}); }
  // GoogleTest builds a new fixture object per test, so corrections do not carry over, and a test
  // can compare with a fresh RepairPool() to show that nothing changed.
  PoolState pool = RepairPool();
};

TEST_F(RepairsTest, ACorrectionSetsTheCountsAndRecomputesPointsAndEveryTotal) {
  const RepairOutcome outcome =
      CorrectCounts(pool, "bo orr", std::string("bos"), {"goals=1", "assists=3"});
  EXPECT_EQ(outcome.refusal, "");
  EXPECT_EQ(outcome.changes,
            std::vector<std::string>{"Bo Orr (BOS): goals 10 -> 1, assists 0 -> 3"});
  // Comparing whole pools also catches changes outside the expected ones, such as to the other Bo
  // Orr on TOR. The player's points become 2 * 1 + 3 = 5, which reaches Al and Cy, who picked him;
  // Di's total stays at 8.
  PoolState expected = RepairPool();
  expected.players[2].stats[StatCategory::Goals] = 1;
  expected.players[2].stats[StatCategory::Assists] = 3;
  expected.players[2].points = 5;
  expected.persons[1].points = 3 + 5;
  expected.persons[2].points = 5 + 4;
  EXPECT_TRUE(pool == expected);
}

TEST_F(RepairsTest, PointsAndTotalsStayAtTheTopOfTheRangeInsteadOfWrapping) {
  // No team is needed, as the name is on one team. The points would be 2 * 32767 + 4 = 65538,
  // beyond 16 bits, and are held at 32767; Di's doubled total is held there again. Al did not pick
  // this player and keeps 23.
  ASSERT_EQ(CorrectCounts(pool, "Di Tam", std::nullopt, {"goals=32767"}).refusal, "");
  EXPECT_EQ(pool.players[3].stats[StatCategory::Goals], 32767);
  EXPECT_EQ(pool.players[3].points, 32767);
  EXPECT_EQ(pool.persons[3].points, 32767);  // picked twice
  EXPECT_EQ(pool.persons[1].points, 3 + 20);
}

TEST_F(RepairsTest, CountsAlreadySoChangeNothing) {
  // Di Tam already has 4 assists. Asking for what is already so is neither a change nor a refusal,
  // and both results stay empty.
  const RepairOutcome outcome = CorrectCounts(pool, "Di Tam", std::string("24"), {"assists=4"});
  EXPECT_TRUE(outcome.changes.empty());
  EXPECT_EQ(outcome.refusal, "");
  EXPECT_TRUE(pool == RepairPool());
}

TEST_F(RepairsTest, EveryCategoryIsCorrectedByTheWordOfItsRowAsTheUsageNamesIt) {
  for (const CategoryRow& row : kCategoryTable) {
    SCOPED_TRACE(row.word);
    EXPECT_NE(kHistoryUsageText.find(row.word), std::string_view::npos);
    // A category without points is refused as not counted, so each one is given a point before it
    // is corrected. For goals this replaces the weight of 2.
    GivePoints(pool, row.category, 1);
    const std::string word(row.word);
    const RepairOutcome outcome = CorrectCounts(pool, "Di Tam", std::nullopt, {word + "=9"});
    EXPECT_EQ(outcome.refusal, "");
    // Taken from a fresh pool, as the test's own has been changed by earlier rounds. It still
    // matches, because each round corrects a different category: assists go 4 -> 9, and goals 0 ->
    // 9.
    const int was = RepairPool().players[3].stats[row.category];
    EXPECT_EQ(outcome.changes, std::vector<std::string>{"Di Tam (TAM): " + word + " " +
                                                        std::to_string(was) + " -> 9"});
    EXPECT_EQ(pool.players[3].stats[row.category], 9);
  }
}

struct RefusedCorrection {
  const char* what;
  const char* player;
  std::optional<std::string> team;
  std::vector<std::string> settings;
  std::string refusal;
};

// The row with goals=1 before shutouts=1 shows that settings are taken all or none: the first is
// valid alone, yet the refusal of the second must leave the goals alone too. 32768 is one above
// what a 16-bit count holds.
const RefusedCorrection kRefusedCorrections[] = {
    {"unknown player",
     "Ed Nobody",
     std::nullopt,
     {"goals=1"},
     "no player 'Ed Nobody' in this pool"},
    {"player not on that team",
     "Di Tam",
     "TOR",
     {"goals=1"},
     "no player 'Di Tam' on TOR in this pool"},
    {"name on two teams without a team",
     "bo orr",
     std::nullopt,
     {"goals=1"},
     "bo orr plays for several teams in this pool (TOR, BOS): say which with --team"},
    {"unknown team", "Bo Orr", "XYZ", {"goals=1"}, UnknownTeam("XYZ")},
    {"team number out of range", "Bo Orr", "25", {"goals=1"}, UnknownTeam("25")},
    {"todays club without a pool team", "Bo Orr", "VGK", {"goals=1"}, UnknownTeam("VGK")},
    {"category not counted",
     "Di Tam",
     std::nullopt,
     {"goals=1", "shutouts=1"},
     "this pool does not count shutouts"},
    {"unknown category",
     "Di Tam",
     std::nullopt,
     {"points=1"},
     "unknown category 'points' (goals, assists, unassisted, short-handed, power-play, overtime, "
     "shutouts)"},
    {"count above the range",
     "Di Tam",
     std::nullopt,
     {"goals=32768"},
     "the count of goals must be a whole number from 0 to 32767: 'goals=32768'"},
    {"count below the range",
     "Di Tam",
     std::nullopt,
     {"goals=-1"},
     "the count of goals must be a whole number from 0 to 32767: 'goals=-1'"},
    {"count not a number",
     "Di Tam",
     std::nullopt,
     {"goals=3x"},
     "the count of goals must be a whole number from 0 to 32767: 'goals=3x'"},
    {"no equals sign", "Di Tam", std::nullopt, {"goals"}, "'goals' is not CATEGORY=COUNT"},
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from RepairsTest.
class RefusedCorrectionTest : public RepairsTest,
                              public ::testing::WithParamInterface<RefusedCorrection> {};

TEST_P(RefusedCorrectionTest, IsRefusedChangingNothing) {
  const RefusedCorrection& c = GetParam();
  const RepairOutcome outcome = CorrectCounts(pool, c.player, c.team, c.settings);
  EXPECT_EQ(outcome.refusal, c.refusal);
  EXPECT_TRUE(outcome.changes.empty());
  // The refusal must come before the first write, or the pool would be left half corrected.
  EXPECT_TRUE(pool == RepairPool());
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedCorrectionTest, ::testing::ValuesIn(kRefusedCorrections),
                         NamedByWhat());

TEST_F(RepairsTest, ATeamTakenOutAndPutBackTouchesOnlyItsPlayersFlags) {
  const RepairOutcome out = SetTeamInPlay(pool, "bos", false);
  EXPECT_EQ(out.changes, std::vector<std::string>{"eliminated BOS (Boston Bruins), 1 player"});
  // Points and totals are expected unchanged: a player who is out keeps what he earned. The other
  // Bo Orr, on TOR, stays in play, as players are chosen by team and not by name.
  PoolState expected = RepairPool();
  expected.players[2].active = false;
  EXPECT_TRUE(pool == expected);
  EXPECT_TRUE(SetTeamInPlay(pool, "12", false).changes.empty());  // already out
  const RepairOutcome back = SetTeamInPlay(pool, "BOS", true);
  EXPECT_EQ(back.changes, std::vector<std::string>{"put back BOS (Boston Bruins), 1 player"});
  EXPECT_TRUE(pool == RepairPool());
  // MON is a known team that no one here plays for, which is refused differently from a word that
  // names no team. A club's name such as "Boston" is such a word; a number or code is needed.
  EXPECT_EQ(SetTeamInPlay(pool, "MON", true).refusal, "no player of MON in this pool");
  EXPECT_EQ(SetTeamInPlay(pool, "Boston", true).refusal, UnknownTeam("Boston"));
  EXPECT_EQ(SetTeamInPlay(pool, "sea", false).refusal, UnknownTeam("sea"));
}

TEST_F(RepairsTest, TodaysCodesNameTheTeamsTheyAreFiledUnder) {
  // The code of today leads to team 24, and the answer uses the pool's own code, so "tbl" is
  // reported as TAM and "MTL" below as MON.
  EXPECT_EQ(CorrectCounts(pool, "Di Tam", std::string("tbl"), {"goals=2"}).changes,
            std::vector<std::string>{"Di Tam (TAM): goals 0 -> 2"});
  // Takes the team out first, so that putting it back has a change to report.
  EXPECT_EQ(SetTeamInPlay(pool, "BOS", false).changes.size(), 1u);
  EXPECT_EQ(SetTeamInPlay(pool, "bos", true).changes,
            std::vector<std::string>{"put back BOS (Boston Bruins), 1 player"});
  EXPECT_EQ(SetTeamInPlay(pool, "MTL", true).refusal, "no player of MON in this pool");
}

TEST(TeamNamed, ANumberOrACodeOfThePoolOrOfTodayInAnyCase) {
  // Leading zeros are accepted in a number. Several codes may lead to one team: WPG and ARI both
  // give 8, filed as WIN, and DAL gives 4 just as MIN does. A code must fit as a whole, so "TORO"
  // is not read as TOR.
  const std::pair<const char*, std::optional<int16_t>> cases[] = {
      {"1", 1},
      {"24", 24},
      {"012", 12},
      {"TOR", 1},
      {"tam", 24},
      {"Nyi", 16},
      {"0", std::nullopt},
      {"25", std::nullopt},
      {"", std::nullopt},
      {"TORO", std::nullopt},
      {"-1", std::nullopt},
      {"???", std::nullopt},
      {"MTL", 11},
      {"cgy", 7},
      {"Col", 14},
      {"CAR", 15},
      {"wpg", 8},
      {"ARI", 8},
      {"dal", 4},
      {"MIN", 4},
      {"VGK", std::nullopt},
      {"sea", std::nullopt},
  };
  for (const auto& [word, team] : cases) EXPECT_EQ(TeamNamed(word), team) << word;
}

}  // namespace
