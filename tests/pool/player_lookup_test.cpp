/*
 * Checks how picks are matched to roster players by name and team, and how the points of the
 * matched players become people's totals. The tests fill the global thePool through SetRoster and
 * SetPeople, then look up one pick with FindPlayerForPick, build a PickPlayers over the picks of
 * the pool, or run ComputePersonTotals and read the stored points. Players, people and picks are
 * numbered from 1, which leaves 0 free to mean that no player matches. Because the two helpers
 * start the counts again, a test that narrows a count by hand must do so after calling them.
 */
#include "pool/player_lookup.h"

#include <string>
#include <vector>

#include "tests/support/pool_builder.h"
#include "tests/support/toolkit_fixture.h"

namespace {

// The defaults let a case leave out points and activity when only name and team matter to it.
struct Player {
  const char* name;
  int16_t team;
  int16_t points = 0;
  bool active = true;
};

struct Pick {
  const char* name;
  int16_t team;
};

// A pool of the given roster and people, each person with the same number of picks.
class PlayerLookupTest : public ToolkitTest {
 protected:
  // Resetting the count, not the records, empties the roster, so a record past the new roster's
  // end may still hold an older player. The number AddPlayer returns is the index at which points
  // and activity are filled in.
  static void SetRoster(const std::vector<Player>& roster) {
    thePool.playerCount = 0;
    for (const Player& entry : roster) {
      PlayerRecord& player = thePool.players[AddPlayer(thePool, entry.name, entry.team)];
      player.points = entry.points;
      player.active = entry.active;
    }
  }
  static void SetPeople(const std::vector<std::vector<Pick>>& people) {
    thePool.personCount = 0;
    thePool.picksPerPerson = 0;
    for (const std::vector<Pick>& picks : people) {
      const int person = AddPerson(thePool, "Person " + std::to_string(thePool.personCount + 1));
      thePool.persons[person].points = -99;  // a total from before, which the new one replaces
      for (const Pick& pick : picks) AddPick(thePool, person, pick.name, pick.team);
    }
  }
  // The text goes into a ShortName first, the type the lookup compares, so a text of more than
  // thirty characters would be searched for by its first thirty.
  static int16_t Find(const char* name, int16_t team) {
    ShortName pick;
    pick = name;
    return FindPlayerForPick(thePool, pick, team);
  }
  static int16_t Total(int person) { return thePool.persons[person].points; }
};

// Roster order, with a name on two teams and a second "Ann Shared" of team 5 that a
// damaged roster might hold: the first in roster order is the one found.
const std::vector<Player> kRoster = {{"Ann Shared", 5}, {"Bo One", 12},   {"Cy Two", 13},
                                     {"Bo One", 3},     {"Di Three", 22}, {"Ann Shared", 5}};

struct FindCase {
  const char* what;
  const char* name;
  int16_t team;
  int16_t expected;
};

class FindPlayer : public PlayerLookupTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindPlayer, GivesTheFirstPlayerWithThatNameAndTeamOrNone) {
  SetRoster(kRoster);
  EXPECT_EQ(Find(GetParam().name, GetParam().team), GetParam().expected);
}

// The first pick is a fixed neighbour: "Bo One" of team 3 is player 4 in every case, so a wrong
// result for the second pick cannot come from a shifted pick number, nor may a pick without a
// player disturb the one before it.
TEST_P(FindPlayer, APickOfThePoolGetsTheSamePlayerFromThePickPlayers) {
  SetRoster(kRoster);
  SetPeople({{{"Bo One", 3}, {GetParam().name, GetParam().team}}});
  const PickPlayers players(thePool);
  EXPECT_EQ(players.Of(1, 2), GetParam().expected);
  EXPECT_EQ(players.Of(1, 1), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, FindPlayer,
    ::testing::Values(FindCase{"the first player", "Ann Shared", 5, 1},
                      FindCase{"the last player", "Di Three", 22, 5},
                      FindCase{"the same name on its other team", "Bo One", 3, 4},
                      FindCase{"the same name on its first team", "Bo One", 12, 2},
                      FindCase{"a name on a team it is not on", "Cy Two", 12, 0},
                      FindCase{"one letter in another case", "Cy two", 13, 0},
                      FindCase{"a name one character shorter", "Cy Tw", 13, 0},
                      FindCase{"a name one character longer", "Cy Twos", 13, 0},
                      FindCase{"a name nobody picked", "Zed Nobody", 13, 0},
                      FindCase{"the empty name", "", 5, 0}),
    NamedByWhat());

// Lowering the count to 4 leaves the record of "Di Three" in place at number 5, yet it must give
// 0. "Bo One" of team 3 sits at number 4, which shows that the count itself is still included in
// the search.
TEST_F(PlayerLookupTest, FindingExaminesNoPlayerBeyondThePlayerCount) {
  SetRoster(kRoster);
  thePool.playerCount = 4;
  EXPECT_EQ(Find("Di Three", 22), 0);
  EXPECT_EQ(Find("Bo One", 3), 4);
  thePool.playerCount = 0;
  EXPECT_EQ(Find("Ann Shared", 5), 0);
}

// A full pool whose roster holds each name many times, on several teams and twice on
// the same team, with players beyond the count that must never be found.
TEST_F(PlayerLookupTest, ThePickPlayersOfAFullPoolAreThoseTheLookupFinds) {
  std::vector<Player> roster;
  std::vector<std::string> names;
  // Growth would move the strings, and the characters of a short string can lie inside the string
  // object, so pointers taken earlier by c_str() would dangle.
  names.reserve(kMaxPlayers);  // the roster points into it
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // Names cycle through 41 values and teams through 6, so the same name and team come back 246
    // players later. Player 1 is "Name 7" of team 6, since 1 + 5 % 6 is 6.
    names.push_back("Name " + std::to_string(p * 7 % 41));
    roster.push_back({names.back().c_str(), static_cast<int16_t>(1 + p * 5 % 6)});
  }
  std::vector<std::vector<Pick>> people(kMaxPersons);
  std::vector<std::string> pickNames;
  pickNames.reserve(kMaxPersons * kMaxPicks);  // the picks point into it
  for (int i = 0; i < kMaxPersons; ++i)
    for (int k = 0; k < kMaxPicks; ++k) {
      // The picks use 45 names and 7 teams against the roster's 41 and 6, so "Name 41" to "Name
      // 44" and team 7 are sure to match no player.
      pickNames.push_back("Name " + std::to_string((i * 13 + k * 3) % 45));
      people[i].push_back({pickNames.back().c_str(), static_cast<int16_t>(1 + (i + k) % 7)});
    }
  SetRoster(roster);
  SetPeople(people);
  // Set only now, after the whole roster is written, so that the last 50 records hold real names a
  // search running too far would find.
  thePool.playerCount = kMaxPlayers - 50;
  const PickPlayers players(thePool);
  int found = 0;
  for (int i = 1; i <= kMaxPersons; ++i)
    for (int k = 1; k <= kMaxPicks; ++k) {
      const PersonRecord& person = thePool.persons[i];
      // The single lookup serves as the reference here; its own results are checked against fixed
      // numbers in the tests above.
      const int16_t expected = FindPlayerForPick(thePool, person.picks[k], person.pickTeams[k]);
      EXPECT_EQ(players.Of(i, k), expected) << "person " << i << " pick " << k;
      found += expected != 0;
    }
  // Without these two bounds the comparison could pass with every pick giving 0, or without a
  // single unmatched pick being tried.
  EXPECT_GT(found, 100) << "most picks have their player";
  EXPECT_LT(found, kMaxPersons * kMaxPicks) << "some have none";
}

TEST_F(PlayerLookupTest, NameBytesAfterTheLengthDoNotTakePartInTheMatch) {
  SetRoster(kRoster);
  ShortName pick;
  pick = "Cy Two and more junk";
  pick = "Cy Two";  // the bytes after the length still hold " and more junk"
  // The fill must come before the assignment, which then overwrites the first six characters and
  // leaves '#' behind them. Pick and player now have the same length and text but different bytes
  // after it.
  thePool.players[3].name.characters.fill('#');
  thePool.players[3].name = "Cy Two";
  EXPECT_EQ(FindPlayerForPick(thePool, pick, 13), 3);
}

// "Bo One" is worth 3 on team 12 and 100 on team 3, so a match by name alone would give both
// people the same total instead of 20 and 117.
TEST_F(PlayerLookupTest, ATotalIsTheSumOfThePointsOfThePicksPlayers) {
  SetRoster({{"Ann Shared", 5, 7}, {"Bo One", 12, 3}, {"Cy Two", 13, 10}, {"Bo One", 3, 100}});
  SetPeople({{{"Ann Shared", 5}, {"Bo One", 12}, {"Cy Two", 13}},
             {{"Ann Shared", 5}, {"Bo One", 3}, {"Cy Two", 13}}});
  ComputePersonTotals(thePool);
  EXPECT_EQ(Total(1), 7 + 3 + 10);
  EXPECT_EQ(Total(2), 7 + 100 + 10) << "a pick adds the player of its own team";
}

TEST_F(PlayerLookupTest, APlayerPickedBySeveralPeopleCountsForEachOfThem) {
  SetRoster({{"Ann Shared", 5, 9}, {"Bo One", 12, 1}});
  SetPeople({{{"Ann Shared", 5}}, {{"Ann Shared", 5}}, {{"Bo One", 12}}, {{"Ann Shared", 5}}});
  ComputePersonTotals(thePool);
  EXPECT_EQ(Total(1), 9);
  EXPECT_EQ(Total(2), 9);
  EXPECT_EQ(Total(3), 1);
  EXPECT_EQ(Total(4), 9);
}

// Ann counts for the first and the third pick: 9 + 1 + 9 = 19.
TEST_F(PlayerLookupTest, TheSamePickTwiceCountsTwice) {
  SetRoster({{"Ann Shared", 5, 9}, {"Bo One", 12, 1}});
  SetPeople({{{"Ann Shared", 5}, {"Bo One", 12}, {"Ann Shared", 5}}});
  ComputePersonTotals(thePool);
  EXPECT_EQ(Total(1), 19);
}

// The inactive flag of Ann does not keep her 9 points out of the sum, so 9 + 1 gives 10.
TEST_F(PlayerLookupTest, AnEliminatedPlayersPointsStillCount) {
  SetRoster({{"Ann Shared", 5, 9, false}, {"Bo One", 12, 1, true}});
  SetPeople({{{"Ann Shared", 5}, {"Bo One", 12}}});
  ComputePersonTotals(thePool);
  EXPECT_EQ(Total(1), 10);
}

// A pick fails on either half of the key: "ann Shared" differs in the case of one letter, and the
// third pick names team 6 instead of 5.
TEST_F(PlayerLookupTest, PicksThatMatchNoPlayerAddNothing) {
  SetRoster({{"Ann Shared", 5, 9}, {"Bo One", 12, 4}});
  SetPeople({{{"Ann Shared", 5}, {"ann Shared", 5}, {"Ann Shared", 6}},
             {{"Nobody", 1}, {"Nobody", 2}, {"Nobody", 3}}});
  ComputePersonTotals(thePool);
  EXPECT_EQ(Total(1), 9);
  EXPECT_EQ(Total(2), 0) << "the total from before is replaced, not kept";
}

TEST_F(PlayerLookupTest, OnlyThePicksInUseAndThePeopleInThePoolCount) {
  SetRoster({{"Ann Shared", 5, 9}, {"Bo One", 12, 4}});
  SetPeople({{{"Ann Shared", 5}, {"Bo One", 12}}, {{"Bo One", 12}, {"Bo One", 12}}});
  // Both counts are lowered after the picks are stored, so the second pick and the second person
  // are still in memory. Counting the second pick would give 13 instead of 9, and the -99 shows
  // that the second person's total was never written.
  thePool.picksPerPerson = 1;
  thePool.personCount = 1;
  ComputePersonTotals(thePool);
  EXPECT_EQ(Total(1), 9);
  EXPECT_EQ(Total(2), -99) << "a person beyond the count is not touched";
}

// There is no floor at 0: -30 + 4 is stored as -26.
TEST_F(PlayerLookupTest, NegativePointsFromAStoredPoolAreAddedAsTheyAre) {
  SetRoster({{"Ann Shared", 5, -30}, {"Bo One", 12, 4}});
  SetPeople({{{"Ann Shared", 5}, {"Bo One", 12}}});
  ComputePersonTotals(thePool);
  EXPECT_EQ(Total(1), -26);
}

struct SaturationCase {
  const char* what;
  std::vector<int16_t> points;  // of the picks' players, one pick each
  int16_t expected;
};

class SaturatedTotals : public PlayerLookupTest,
                        public ::testing::WithParamInterface<SaturationCase> {};

// The limit applies to the finished sum, not to each addition. In the last case 32767 + 100 - 200
// gives 32667, where stopping at 32767 after the second player would leave 32567. Twenty players
// at the top add up to 655340, so the running sum needs more than 16 bits.
TEST_P(SaturatedTotals, ATotalPast32767StaysAt32767) {
  std::vector<Player> roster;
  std::vector<Pick> picks;
  // Each player needs a name of its own, or several picks would find the first one. There are
  // twenty names, so a case may list no more than twenty points.
  static const char* const kNames[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                                       "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T"};
  for (size_t k = 0; k < GetParam().points.size(); ++k) {
    roster.push_back({kNames[k], 1, GetParam().points[k]});
    picks.push_back({kNames[k], 1});
  }
  SetRoster(roster);
  SetPeople({picks});
  ComputePersonTotals(thePool);
  EXPECT_EQ(Total(1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Totals, SaturatedTotals,
    ::testing::Values(
        SaturationCase{"exactly 32767", {32000, 767}, 32767},
        SaturationCase{"one past 32767", {32000, 768}, 32767},
        SaturationCase{"two players at the top", {32767, 32767}, 32767},
        SaturationCase{"twenty players at the top", std::vector<int16_t>(20, 32767), 32767},
        SaturationCase{"back under the top after a negative player", {32767, 100, -200}, 32667}),
    NamedByWhat());

}  // namespace
