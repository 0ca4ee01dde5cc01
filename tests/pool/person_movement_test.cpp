/*
 * Compares two states of a pool person by person: the rank before and after, the points gained,
 * and the words for the move. PoolOf builds both states from short lists, and MovementSince gives
 * a result indexed by person number, from 1.
 */
#include "pool/person_movement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

PoolState PoolOf(const std::vector<std::pair<const char*, int16_t>>& people) {
  PoolState pool;
  pool.personCount = static_cast<int16_t>(people.size());
  for (size_t i = 0; i < people.size(); ++i) {
    pool.persons[static_cast<int>(i) + 1].name = people[i].first;
    pool.persons[static_cast<int>(i) + 1].points = people[i].second;
  }
  return pool;
}

TEST(PersonMovement, SharedRanksBeforeAndAfterAndThePointsGained) {
  const PoolState before = PoolOf({{"Al", 10}, {"Bo", 5}, {"Cy", 5}, {"Di", 1}});
  const PoolState after = PoolOf({{"Al", 10}, {"Bo", 12}, {"Cy", 5}, {"Di", 10}, {"Ed", 4}});
  const auto movement = MovementSince(before, after);
  struct Expected {
    bool joined;
    int rankBefore, rankAfter, gained, places;
  };
  // Afterwards Bo leads with 12, Al and Di share rank 2 with 10, and Cy comes fourth because a
  // shared rank uses up the next one. Places is the rank before less the rank after, so Cy has 2 -
  // 4 = -2. Ed joined: his places are 0 and all his 4 points count as gained.
  const Expected expected[] = {
      {false, 1, 2, 0, -1},  // Al: passed by Bo, Di ties him
      {false, 2, 1, 7, 1},  {false, 2, 4, 0, -2},
      {false, 4, 2, 9, 2},  // Di shares the second rank with Al
      {true, 0, 5, 4, 0},
  };
  for (int i = 1; i <= after.personCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(movement[i].joined, expected[i - 1].joined);
    EXPECT_EQ(movement[i].rankBefore, expected[i - 1].rankBefore);
    EXPECT_EQ(movement[i].rankAfter, expected[i - 1].rankAfter);
    EXPECT_EQ(movement[i].Gained(), expected[i - 1].gained);
    EXPECT_EQ(movement[i].Places(), expected[i - 1].places);
  }
}

TEST(PersonMovement, InWords) {
  // Cy gains a point but stays third, so the words follow the rank and not the points.
  const auto movement = MovementSince(PoolOf({{"Al", 3}, {"Bo", 5}, {"Cy", 1}}),
                                      PoolOf({{"Al", 9}, {"Bo", 5}, {"Cy", 2}, {"Di", 0}}));
  EXPECT_EQ(MovementWords(movement[1]), "up 1");
  EXPECT_EQ(MovementWords(movement[2]), "down 1");
  EXPECT_EQ(MovementWords(movement[3]), "same");
  EXPECT_EQ(MovementWords(movement[4]), "joined");
}

TEST(PersonMovement, AnotherNameUnderANumberIsOneWhoJoined) {
  const auto movement = MovementSince(PoolOf({{"Al", 3}}), PoolOf({{"Alan", 3}}));
  EXPECT_TRUE(movement[1].joined);
}

}  // namespace
