/*
 * Checks that the leader and scorer lists rank people and players by points, highest first, with
 * equal points in pool order. A test fills thePool, builds a list from it and compares every entry
 * with the pool record whose number is expected at that position. Copies of the pool taken
 * beforehand show that building a list leaves the pool itself unsorted.
 */
#include "pool/ranked_lists.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/pool_builder.h"
#include "tests/support/toolkit_fixture.h"

namespace {

class RankedListsTest : public ToolkitTest {
 protected:
  // People named "Person <n>", each with the given total, in this order.
  static void PoolOfPeople(const std::vector<int>& totals) {
    // People are appended and no count is reset, so the expected numbers, which start at 1, hold
    // only when the pool was empty before.
    for (int total : totals)
      thePool.persons[AddPerson(thePool, "Person " + std::to_string(thePool.personCount + 1))]
          .points = static_cast<int16_t>(total);
  }
  // Players named "Player <n>" on team n mod 24 + 1, each with the given points.
  static void PoolOfPlayers(const std::vector<int>& points) {
    for (int point : points) {
      const int next = thePool.playerCount + 1;
      // Teams run from 2 up to 24 and then start at 1, which player 24 gets, so neighbours differ
      // in team as well as in name.
      thePool.players[AddPlayer(thePool, "Player " + std::to_string(next), next % kTeamCount + 1)]
          .points = static_cast<int16_t>(point);
    }
  }
  // What a sort that keeps equal points in their order gives: the numbers 1..n.
  static std::vector<int> StableOrderOf(const std::vector<int>& points) {
    // Positions in the vector count from 0 but pool numbers from 1, hence the + 1 here and the - 1
    // in the comparison. Points 2, 5, 2, 5, 0, 5 give 2, 4, 6, 1, 3, 5.
    std::vector<int> order(points.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i) + 1;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return points[a - 1] > points[b - 1]; });
    return order;
  }
  static void ExpectLeaders(const LeaderList& list, const std::vector<int>& order) {
    // A wrong count ends the helper here, before the loop could read past the end of order.
    ASSERT_EQ(list.count, static_cast<int>(order.size()));
    for (int p = 1; p <= list.count; ++p) {
      const PersonRecord& person = thePool.persons[order[p - 1]];
      EXPECT_EQ(list.entries[p].name.Text(), person.name.Text()) << "position " << p;
      EXPECT_EQ(list.entries[p].points, person.points) << "position " << p;
      // The entry must also carry the number of its person, which tells apart two entries that
      // look alike in points.
      EXPECT_EQ(list.entries[p].person, order[p - 1]) << "position " << p;
    }
  }
  static void ExpectScorers(const ScorerList& list, const std::vector<int>& order) {
    ASSERT_EQ(list.count, static_cast<int>(order.size()));
    for (int p = 1; p <= list.count; ++p) {
      const PlayerRecord& player = thePool.players[order[p - 1]];
      EXPECT_EQ(list.entries[p].name.Text(), player.name.Text()) << "position " << p;
      EXPECT_EQ(list.entries[p].team, player.team) << "position " << p;
      EXPECT_EQ(list.entries[p].points, player.points) << "position " << p;
      EXPECT_EQ(list.entries[p].player, order[p - 1]) << "position " << p;
    }
  }
};

struct OrderCase {
  const char* what;
  std::vector<int> points;  // of number 1, 2, ... in pool order
  std::vector<int> order;   // the numbers as the list ranks them
};

class RankingOrder : public RankedListsTest, public ::testing::WithParamInterface<OrderCase> {};

// The same cases run for people and for players, so both lists are held to one rule for ties and
// negative points.
TEST_P(RankingOrder, RanksThePeople) {
  PoolOfPeople(GetParam().points);
  const PoolState before = thePool;
  ExpectLeaders(BuildLeaderList(thePool), GetParam().order);
  EXPECT_TRUE(thePool == before) << "the people keep their order";
}

TEST_P(RankingOrder, RanksThePlayers) {
  PoolOfPlayers(GetParam().points);
  const PoolState before = thePool;
  ExpectScorers(BuildScorerList(thePool), GetParam().order);
  EXPECT_TRUE(thePool == before) << "the roster keeps its order";
}

// The last case has a distance of 65535 between highest and lowest, so ranking by a difference
// kept in 16 bits would go wrong.
INSTANTIATE_TEST_SUITE_P(
    Points, RankingOrder,
    ::testing::Values(
        OrderCase{"one entry", {5}, {1}},
        OrderCase{"equal points keep their order", {3, 3}, {1, 2}},
        OrderCase{"highest first", {1, 5, 3}, {2, 3, 1}},
        OrderCase{"zero after every positive", {0, 4, 2}, {2, 3, 1}},
        OrderCase{"negative after zero", {-2, 0, 7}, {3, 2, 1}},
        OrderCase{"ties among others keep their order", {2, 5, 2, 5, 0, 5}, {2, 4, 6, 1, 3, 5}},
        OrderCase{"lowest first needs a pass for each", {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}},
        OrderCase{"the ends of the 16 bit range", {-32768, 32767, 0}, {2, 3, 1}}),
    NamedByWhat());

TEST_F(RankedListsTest, AnEmptyPoolGivesEmptyLists) {
  EXPECT_EQ(BuildLeaderList(thePool).count, 0);
  EXPECT_EQ(BuildScorerList(thePool).count, 0);
}

// Full-sized pools with many ties: the same order as a stable sort, highest first.
TEST_F(RankedListsTest, FullPoolsRankLikeAStableSortByPoints) {
  std::vector<int> totals, points;
  // At most 11 different totals, -3 to 7, and below at most 53 different points, -10 to 42, so
  // ties and negative values are spread through the pool. The first person gets 37 % 11 - 3 = 1.
  for (int i = 1; i <= kMaxPersons; ++i) totals.push_back((i * 37) % 11 - 3);
  for (int i = 1; i <= kMaxPlayers; ++i) points.push_back((i * 7919) % 53 - 10);
  PoolOfPeople(totals);
  PoolOfPlayers(points);
  const PoolState before = thePool;
  ExpectLeaders(BuildLeaderList(thePool), StableOrderOf(totals));
  ExpectScorers(BuildScorerList(thePool), StableOrderOf(points));
  EXPECT_TRUE(thePool == before);
}

}  // namespace
