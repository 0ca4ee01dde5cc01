#include "history/pool_changes.h"

#include <gtest/gtest.h>

#include <string>

#include "pool/ranked_lists.h"
#include "tests/support/pool_builder.h"

namespace {

// Al, Bo and Cy, each a person and a player (on teams 1, 2 and 3), each person with the
// player of the name as the one pick.
PoolState ThreeOfEach() {
  PoolState pool;
  const char* names[] = {"Al", "Bo", "Cy"};
  for (int team = 1; team <= 3; ++team) {
    const int player = AddPlayer(pool, names[team - 1], team);
    AddPickOf(pool, AddPerson(pool, names[team - 1]), player);
  }
  return pool;
}

TEST(PoolChanges, CountsUpAndDownTeamsAndRanks) {
  PoolState before = ThreeOfEach();
  before.persons[1].points = 10;
  before.persons[2].points = 5;
  before.persons[3].points = 5;
  before.players[3].active = false;
  PoolState after = before;
  after.players[1].stats[StatCategory::Goals] = 3;
  after.players[1].stats[StatCategory::Shutouts] = 1;
  after.players[1].points = 7;
  after.players[2].stats[StatCategory::Assists] = -2;  // a correction took two away
  after.players[2].active = false;
  after.players[3].active = true;
  after.persons[2].points = 12;
  const PoolChanges changes = ChangesBetween(before, after);
  ASSERT_TRUE(changes.comparable);
  ASSERT_EQ(changes.players.size(), 2u);
  EXPECT_EQ(changes.players[0].player, 1);
  EXPECT_EQ(changes.players[0].counts[StatCategory::Goals], 3);
  EXPECT_EQ(changes.players[0].points, 7);
  EXPECT_EQ(changes.players[1].counts[StatCategory::Assists], -2);
  EXPECT_EQ(changes.eventsAdded, 4);
  EXPECT_EQ(changes.eventsTakenAway, 2);
  EXPECT_EQ(changes.teamsEliminated, std::vector<int16_t>{2});
  EXPECT_EQ(changes.teamsPutBack, std::vector<int16_t>{3});
  EXPECT_EQ(changes.totalsChanged, 1);
  // Before 10, 5, 5 (ranks 1, 2, 2); after 10, 12, 5 (ranks 2, 1, 3).
  EXPECT_EQ(changes.people[2].rankBefore, 2);
  EXPECT_EQ(changes.people[2].rankAfter, 1);
  EXPECT_EQ(changes.people[2].Gained(), 7);
  EXPECT_EQ(changes.people[3].rankBefore, 2);
  EXPECT_EQ(changes.people[3].rankAfter, 3);
  EXPECT_EQ(ChangeSummary(changes),
            "2 players, 4 events, 2 events taken away, 1 team eliminated, 1 team put back, "
            "totals changed");
}

TEST(PoolChanges, TheSamePoolIsNoChangeAndAnotherPoolIsNotCompared) {
  EXPECT_EQ(ChangeSummary(ChangesBetween(ThreeOfEach(), ThreeOfEach())), "no change");
  PoolState other = ThreeOfEach();
  other.playerCount = 2;
  const PoolChanges changes = ChangesBetween(ThreeOfEach(), other);
  EXPECT_FALSE(changes.comparable);
  EXPECT_EQ(ChangeSummary(changes), "another pool");
}

// The list's leader is the first of the leaders list.
int16_t Leader(const PoolState& pool) { return BuildLeaderList(pool).entries[1].person; }

TEST(PoolChanges, TheLeaderIsTheFirstOfTheMostPoints) {
  PoolState pool = ThreeOfEach();
  EXPECT_EQ(Leader(pool), 1);
  pool.persons[2].points = 4;
  pool.persons[3].points = 4;
  EXPECT_EQ(Leader(pool), 2);
  pool.persons[3].points = 5;
  EXPECT_EQ(Leader(pool), 3);
}

}  // namespace
