/*
 * Fills thePool with people and picks, runs BuildRoster and checks the player table derived from
 * them, along with the progress lines written on the way. Picks are collected into distinct
 * players, the players are sorted by team, and counts and points are set to zero. ProgressWatch
 * can take the backend's place during such a run; the numbers it notes reveal how many comparisons
 * and passes the sort made. It has to be installed before BuildRoster is called.
 */
#include "setup/roster.h"

#include <string>
#include <utility>
#include <vector>

#include "pool/pool_state.h"
#include "tests/setup/setup_test_support.h"
#include "tests/support/pool_builder.h"
#include "tests/support/toolkit_fixture.h"

namespace {

using Picks = std::vector<std::pair<std::string, int>>;  // name and team

// Keeps the number each progress line of one row shows, in the order written. A progress
// line is one change to the screen, after which the cursor stands at the start of the
// next row, until the step's "Done!" stands there. (A shorter number leaves the end of a
// longer one standing, so the numbers read right only below 10.)
class ProgressWatch : public HeadlessBackend {
 public:
  // The text starts in column 2, so the number follows at 2 plus its length: "Sorting Hockey
  // Players " has 23 characters, and its number is read from column 25.
  ProgressWatch(int row, std::string_view text)
      : row_(row), numberColumn_(2 + static_cast<int>(text.size())) {}
  // Runs on screen changes and drops those that do not finish a progress line of the watched row.
  // The cursor test discards what is written elsewhere, and the "Done!" test discards changes
  // after the step has ended.
  void ScreenChanged() override {
    const ScreenBuffer& screen = TheScreen();
    if (screen.cursorRow != row_ + 1 || screen.cursorColumn != 1) return;
    if (RowText(screen, row_ + 1, 2, 6) == "Done!") return;
    numbers.push_back(TextToInt(RowText(screen, row_, numberColumn_, numberColumn_)));
  }
  // Grows for as long as the watch lives, so a test uses a fresh watch for a single BuildRoster.
  std::vector<int> numbers;

 private:
  int row_;
  int numberColumn_;
};

class RosterTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ClearArea(1, 1, 80, 25, kPanelColours);
    CursorOff();
  }
  // The people of the pool, each with the same number of picks.
  static void GivePicks(const std::vector<Picks>& people) {
    for (const Picks& picks : people) {
      // The name is built from the count before the person is added, so the first one in an empty
      // pool is "Person 1". The returned index ties the picks to that person.
      const int person = AddPerson(thePool, "Person " + std::to_string(thePool.personCount + 1));
      for (const auto& [name, team] : picks) AddPick(thePool, person, name, team);
    }
  }
  static Picks Roster() {
    Picks roster;
    // Players are numbered from 1, and playerCount ends the loop because slots beyond it are not
    // part of the roster.
    for (int j = 1; j <= thePool.playerCount; ++j)
      roster.emplace_back(thePool.players[j].name.Text(), thePool.players[j].team);
    return roster;
  }
};

TEST_F(RosterTest, PlayersComeInTeamOrderAndInOrderOfFirstAppearanceWithinATeam) {
  // A and C share team 5, so their order after the sort shows whether players of equal teams stay
  // in the order they were entered.
  GivePicks({{{"A", 5}, {"B", 2}, {"C", 5}}});
  ProgressWatch sort(18, "Sorting Hockey Players ");
  // From here on screen changes reach the watch instead of the fixture's backend.
  ScopedBackend watched(sort);
  BuildRoster();
  EXPECT_EQ(Roster(), (Picks{{"B", 2}, {"A", 5}, {"C", 5}}));
  // A, B, C: the first pass exchanges A and B, the second finds nothing to exchange.
  EXPECT_EQ(sort.numbers, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(RosterTest, ARosterInTeamOrderTakesOnePass) {
  // Four players take three comparisons a pass. B and C are both on team 3: exchanging equals
  // would count as a change and bring on another pass.
  GivePicks({{{"A", 1}, {"B", 3}, {"C", 3}, {"D", 24}}});
  ProgressWatch sort(18, "Sorting Hockey Players ");
  ScopedBackend watched(sort);
  BuildRoster();
  EXPECT_EQ(sort.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Roster(), (Picks{{"A", 1}, {"B", 3}, {"C", 3}, {"D", 24}}));
}

struct SamePlayerCase {
  const char* what;
  std::vector<Picks> people;
  Picks roster;
  // A pick already on the roster writes no number, so the four picks of
  // SamePickByTwoPeopleIsOnePlayer give just 1, 2.
  std::vector<int> collected;  // the numbers the "Setting up" line writes
};

class DistinctPlayers : public RosterTest, public ::testing::WithParamInterface<SamePlayerCase> {};

TEST_P(DistinctPlayers, AreANameTogetherWithATeam) {
  GivePicks(GetParam().people);
  ProgressWatch collect(16, "Setting up Hockey Player # ");
  ScopedBackend watched(collect);
  BuildRoster();
  // The roster is compared after the sort: in SameNameOnTwoTeamsIsTwoPlayers the player of team 7
  // is collected first but ends up behind the one of team 3.
  EXPECT_EQ(Roster(), GetParam().roster);
  EXPECT_EQ(collect.numbers, GetParam().collected);
}

INSTANTIATE_TEST_SUITE_P(
    CollectDistinctPlayers, DistinctPlayers,
    ::testing::Values(SamePlayerCase{"SameNameOnTwoTeamsIsTwoPlayers",
                                     {{{"Al Bo", 7}, {"Al Bo", 3}}},
                                     {{"Al Bo", 3}, {"Al Bo", 7}},
                                     {1, 2}},
                      SamePlayerCase{"SamePickByTwoPeopleIsOnePlayer",
                                     {{{"Al Bo", 7}, {"Cy Di", 1}}, {{"Cy Di", 1}, {"Al Bo", 7}}},
                                     {{"Cy Di", 1}, {"Al Bo", 7}},
                                     {1, 2}},
                      SamePlayerCase{"SamePickTwiceByOnePersonIsOnePlayer",
                                     {{{"Al Bo", 7}, {"Al Bo", 7}}},
                                     {{"Al Bo", 7}},
                                     {1}},
                      SamePlayerCase{"EveryPickTheSameIsOnePlayer",
                                     {{{"Al Bo", 7}, {"Al Bo", 7}}, {{"Al Bo", 7}, {"Al Bo", 7}}},
                                     {{"Al Bo", 7}},
                                     {1}},
                      SamePlayerCase{"NamesDifferingInCapitalsAreTwoPlayers",
                                     {{{"Al Bo", 7}, {"AL BO", 7}}},
                                     {{"Al Bo", 7}, {"AL BO", 7}},
                                     {1, 2}}),
    NamedByWhat());

TEST_F(RosterTest, OnePersonWithOnePickSortsNothingAndMarksEveryStepDone) {
  GivePicks({{{"Solo Pick", 9}}});
  // Starts above zero so that the reset checked at the end is visible.
  thePool.persons[1].points = 44;
  BuildRoster();
  // Row 18, where the sort's progress line would stand, stays blank because a single player leaves
  // nothing to compare. The sort's "Done!" in row 19 is written all the same.
  EXPECT_EQ(Picture(1, 10, 42, 21), R"(
 Pucktally is setting itself up.          
 This may take awhile.  Please be patient.
                                          
                                          
 Initializing Person # 1                  
 Done!                                    
 Setting up Hockey Player # 1             
 Done!                                    
                                          
 Done!                                    
 Initializing Hockey Player # 1           
 Done!                                    
)");
  EXPECT_EQ(Foregrounds(1, 10, 8, 21), R"(
BFFFFFFF
BFFFFFFF
BBBBBBBB
BBBBBBBB
B7777777
BFFFFFBB
B7777777
BFFFFFBB
BBBBBBBB
BFFFFFBB
B7777777
BFFFFFBB
)");
  // Progress lines have background 0, and each "Done!" has background 4 over its five letters. The
  // 1 is the panel, still showing where nothing was written.
  EXPECT_EQ(Backgrounds(1, 14, 8, 21), R"(
10000000
14444411
10000000
14444411
11111111
14444411
10000000
14444411
)");
  EXPECT_TRUE(TheScreen().At(2, 14).consoleColours) << "progress lines are plain console text";
  EXPECT_FALSE(TheScreen().At(2, 15).consoleColours);
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Hidden);
  EXPECT_EQ(thePool.persons[1].points, 0);
  EXPECT_EQ(thePool.playerCount, 1);
}

TEST_F(RosterTest, ShorterNumbersAreWrittenOverLongerOnesWithoutClearingTheRow) {
  // Twelve people take the counter to two digits. The step is called by itself, so row 14 keeps
  // its last number, and the picks play no part.
  std::vector<Picks> people(12, Picks{{"Same", 1}});
  GivePicks(people);
  ResetPersonPoints();
  EXPECT_EQ(Row(14, 1, 26), " Initializing Person # 12 ");
  EXPECT_EQ(TheScreen().cursorColumn, 1);
  EXPECT_EQ(TheScreen().cursorRow, 15) << "each line is ended";
}

TEST_F(RosterTest, AfterSetupEveryCountAndPointIsZeroAndEveryPlayerActive) {
  GivePicks({{{"A", 4}, {"B", 2}}, {{"C", 1}, {"A", 4}}});
  for (int i = 1; i <= 2; ++i) thePool.persons[i].points = static_cast<int16_t>(10 * i);
  // The whole table is filled, not just three slots, so leftovers are present wherever BuildRoster
  // places a player.
  for (int j = 1; j <= kMaxPlayers; ++j) {  // what an earlier pool might have left
    PlayerRecord& player = thePool.players[j];
    for (StatCategory category : kStorageOrder) player.stats[category] = 3;
    player.points = 17;
  }
  BuildRoster();
  // Two people make four picks, but A of team 4 is picked twice, which leaves three players.
  ASSERT_EQ(thePool.playerCount, 3);
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(thePool.persons[i].points, 0);
  for (int j = 1; j <= 3; ++j) {
    const PlayerRecord& player = thePool.players[j];
    EXPECT_TRUE(player.stats == PerCategory<int16_t>{}) << "player " << j;
    EXPECT_TRUE(player.active) << "player " << j;
    EXPECT_EQ(player.points, 0) << "player " << j;
  }
}

TEST_F(RosterTest, ThirtyPeopleWithTwentyDifferentPicksFillTheRosterExactly) {
  std::vector<Picks> people;
  for (const TypedPerson& person : LargestPoolInDescendingTeams()) {
    Picks picks;
    for (const TypedPick& pick : person.picks) picks.emplace_back(pick.name, pick.team);
    people.push_back(picks);
  }
  GivePicks(people);
  BuildRoster();
  // 30 people times 20 picks, none repeated, is 600, exactly the table's capacity.
  ASSERT_EQ(thePool.playerCount, kMaxPlayers);
  // Entered as team 24 first; within a team in the order typed.
  EXPECT_EQ(thePool.players[1].name.Text(), "Player 576");
  // Each team has 25 players. Team 1 was typed last, as picks 576 to 600, and moves to slots 1 to
  // 25; pick 25, the last one typed for team 24, ends in slot 600.
  EXPECT_EQ(thePool.players[1].team, 1);
  EXPECT_EQ(thePool.players[25].name.Text(), "Player 600");
  EXPECT_EQ(thePool.players[600].name.Text(), "Player 25");
  EXPECT_EQ(thePool.players[600].team, 24);
  for (int j = 1; j < kMaxPlayers; ++j)
    EXPECT_LE(thePool.players[j].team, thePool.players[j + 1].team) << "player " << j;
  EXPECT_EQ(Row(16, 1, 32), " Setting up Hockey Player # 600 ");
  EXPECT_EQ(Row(20, 1, 34), " Initializing Hockey Player # 600 ");
}

}  // namespace
