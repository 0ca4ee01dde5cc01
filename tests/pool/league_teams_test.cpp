// Today's league codes filed under the pool's 24 teams, row by row.

#include "pool/league_teams.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "pool/teams.h"

namespace {

using enum LeagueTeamReason;

struct ExpectedRow {
  const char* code;
  int poolTeam;  // 0: none
  LeagueTeamReason reason;
};

// Written out by team number, apart from the table, so a row filed under the wrong team
// or for the wrong reason shows.
const ExpectedRow kExpected[] = {
    {"TOR", 1, SameCode},        {"DET", 2, SameCode},        {"CHI", 3, SameCode},
    {"STL", 5, SameCode},        {"EDM", 6, SameCode},        {"VAN", 9, SameCode},
    {"BOS", 12, SameCode},       {"BUF", 13, SameCode},       {"NYI", 16, SameCode},
    {"NJD", 17, SameCode},       {"PIT", 19, SameCode},       {"NYR", 20, SameCode},
    {"PHI", 21, SameCode},       {"OTT", 22, SameCode},       {"CGY", 7, SameClubToday},
    {"LAK", 10, SameClubToday},  {"MTL", 11, SameClubToday},  {"SJS", 23, SameClubToday},
    {"TBL", 24, SameClubToday},  {"WSH", 18, SameClubToday},  {"DAL", 4, FranchiseMoved},
    {"COL", 14, FranchiseMoved}, {"CAR", 15, FranchiseMoved}, {"UTA", 8, FranchiseMoved},
    {"ARI", 8, FranchiseMoved},  {"MIN", 4, Namesake},        {"WPG", 8, Namesake},
    {"ANA", 0, NoPoolTeam},      {"CBJ", 0, NoPoolTeam},      {"FLA", 0, NoPoolTeam},
    {"NSH", 0, NoPoolTeam},      {"SEA", 0, NoPoolTeam},      {"VGK", 0, NoPoolTeam},
};

// Turns the table's 0 into the empty optional that the lookups return for a code without a pool
// team.
std::optional<int16_t> Team(int number) {
  if (number == 0) return std::nullopt;
  return static_cast<int16_t>(number);
}

TEST(LeagueTeamTable, FilesEveryCodeOfTodayWhereAndWhyItShould) {
  // The expected codes are all different and each is looked for below, so equal sizes leave no
  // room for a row that is not expected here.
  ASSERT_EQ(kLeagueTeamTable.size(), std::size(kExpected));
  for (const ExpectedRow& expected : kExpected) {
    SCOPED_TRACE(expected.code);
    const LeagueTeamRow* row = nullptr;
    for (const LeagueTeamRow& candidate : kLeagueTeamTable)
      if (candidate.code == expected.code) row = &candidate;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->reason, expected.reason);
    EXPECT_EQ(PoolTeamOfLeagueCode(expected.code), Team(expected.poolTeam));
    EXPECT_EQ(PoolTeamOfCode(expected.code), Team(expected.poolTeam));
    if (expected.poolTeam == 0) {
      EXPECT_EQ(row->poolCode, "");
    } else {
      // Ties the row's code to the team number through the pool's own team list, so the two cannot
      // name different teams.
      EXPECT_EQ(row->poolCode, LookupTeam(static_cast<int16_t>(expected.poolTeam)).teamCode);
    }
    // Holds in this direction alone: MIN also has the same code on both sides, yet its reason is
    // Namesake.
    if (expected.reason == SameCode) {
      EXPECT_EQ(row->poolCode, row->code);
    }
  }
}

TEST(LeagueTeamTable, NoCodeComesTwiceAndEveryPoolTeamIsReached) {
  std::set<std::string_view> codes;
  // A set, because teams share codes: 33 rows less 6 without a pool team leave 27, of which DAL
  // and MIN both give 4 and UTA, ARI and WPG all give 8, so 24 different teams remain.
  std::set<int16_t> filed;
  for (const LeagueTeamRow& row : kLeagueTeamTable) {
    EXPECT_TRUE(codes.insert(row.code).second) << row.code;
    if (const std::optional<int16_t> team = PoolTeamOfLeagueCode(row.code)) filed.insert(*team);
  }
  // Every club of the pool has a successor or a namesake in today's league.
  EXPECT_EQ(filed.size(), static_cast<size_t>(kTeamCount));
}

// CAL, LOS, MON and WAS are codes of the pool and not of today's league, so this lookup does not
// take them. VGK is in the table but has no pool team, which gives the same empty result as an
// unknown code.
TEST(PoolTeamOfLeagueCode, TakesTodaysCodesInCapitalsAlone) {
  for (const char* code : {"CAL", "LOS", "MON", "WAS", "mtl", "Tor", "", "TORO", "XYZ", "VGK"})
    EXPECT_EQ(PoolTeamOfLeagueCode(code), std::nullopt) << code;
}

// Old and new codes of a club meet in one number, as CAL and CGY do in 7. A code has to match
// whole: neither the shorter TO nor the longer TORO finds TOR.
TEST(PoolTeamOfCode, TakesThePoolsOwnCodesAndTodaysInAnyCase) {
  const std::pair<const char*, std::optional<int16_t>> cases[] = {
      {"CAL", 7},  {"cal", 7},  {"Cgy", 7},  {"los", 10}, {"lak", 10},  {"MON", 11},
      {"mtl", 11}, {"QUE", 14}, {"col", 14}, {"HAR", 15}, {"car", 15},  {"WIN", 8},
      {"wpg", 8},  {"uta", 8},  {"Min", 4},  {"dal", 4},  {"TAM", 24},  {"tbl", 24},
      {"vgk", {}}, {"ANA", {}}, {"", {}},    {"TO", {}},  {"TORO", {}}, {"???", {}},
  };
  for (const auto& [code, team] : cases) EXPECT_EQ(PoolTeamOfCode(code), team) << code;
}

TEST(TeamCodeLists, NameThePoolsCodesInOrderThenTodaysOthers) {
  EXPECT_EQ(PoolTeamCodes(),
            "TOR, DET, CHI, MIN, STL, EDM, CAL, WIN, VAN, LOS, MON, BOS, BUF, QUE, HAR, NYI, "
            "NJD, WAS, PIT, NYR, PHI, OTT, SAN, TAM");
  // MIN is left out because the pool's own list already names it, and so are the codes that have
  // no pool team.
  EXPECT_EQ(TodaysOtherTeamCodes(), "CGY, LAK, MTL, SJS, TBL, WSH, DAL, COL, CAR, UTA, ARI, WPG");
}

// The test of the manual page finds its paragraphs by these exact words, so a change here has to
// be made in the page as well.
TEST(LeagueTeamReasonText, SaysEachReasonAsTheManualPageDoes) {
  EXPECT_EQ(LeagueTeamReasonText(SameCode), "the same code");
  EXPECT_EQ(LeagueTeamReasonText(SameClubToday), "the same club under today's code");
  EXPECT_EQ(LeagueTeamReasonText(FranchiseMoved), "the same franchise, moved");
  EXPECT_EQ(LeagueTeamReasonText(Namesake), "a namesake a commissioner files there");
  EXPECT_EQ(LeagueTeamReasonText(NoPoolTeam), "no pool team");
}

}  // namespace
