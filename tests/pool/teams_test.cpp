/*
 * Checks the team table by samples at known numbers, by the shape of the rows from 1 to
 * kTeamCount, and by what the lookup answers outside that range.
 */
#include "pool/teams.h"

#include <gtest/gtest.h>

#include <cctype>

TEST(TeamTable, HoldsTheLeagueInTeamNumberOrder) {
  const struct {
    int16_t number;
    const char* name;
    const char* code;
  } rows[] = {{1, "Toronto Maple Leafs", "TOR"},  {8, "Winnipeg Jets", "WIN"},
              {14, "Quebec Nordiques", "QUE"},    {17, "New Jersey Devils", "NJD"},
              {18, "Washington Capitals", "WAS"}, {24, "Tampa Lightning", "TAM"}};
  for (const auto& row : rows) {
    EXPECT_EQ(LookupTeam(row.number).teamName, row.name) << row.number;
    EXPECT_EQ(LookupTeam(row.number).teamCode, row.code) << row.number;
  }
}

TEST(TeamTable, EveryRowHasANameOfAtMost19AndACodeOfThreeCapitals) {
  for (int16_t number = 1; number <= kTeamCount; ++number) {
    const TeamRow& team = TeamTable[number];
    EXPECT_FALSE(team.teamName.empty());
    EXPECT_LE(team.teamName.size(), 19u) << team.teamName;
    ASSERT_EQ(team.teamCode.size(), 3u) << number;
    // The cast is needed because isupper is undefined for a negative char.
    for (char c : team.teamCode) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c))) << number;
    // Equal addresses show that the lookup hands out the table's own row, not a copy.
    EXPECT_EQ(&LookupTeam(number), &team);
  }
}

TEST(LookupTeam, GivesAVisiblePlaceholderForANumberOutsideTheTable) {
  // 0 and 25 lie just outside the rows, and the last two are the ends of int16_t.
  for (int16_t number : {0, -1, 25, 99, -32768, 32767}) {
    EXPECT_EQ(LookupTeam(number).teamCode, "???") << number;
    EXPECT_EQ(LookupTeam(number).teamName, "Unknown team") << number;
  }
}
