/*
 * Pins down the layout and value rules of the pool's data: the order of the scoring categories,
 * the cutting and comparing of ShortName, arrays numbered from 1, and the starting and resetting
 * of the global state. Categories are tested as an index order and as the order in which enabled
 * ones are walked. The last tests work on the globals thePool, poolInMemory and poolChanged and on
 * the kept completed pool, so they depend on what ran before them and have to leave thePool as
 * they found it.
 */
#include "pool/pool_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "pool/enabled_categories.h"

TEST(StatCategory, StorageOrderIsTheIndexOfEveryPerCategoryArray) {
  const CategoryOrder expected = {StatCategory::Assists,    StatCategory::Goals,
                                  StatCategory::Unassisted, StatCategory::ShortHanded,
                                  StatCategory::PowerPlay,  StatCategory::Overtime,
                                  StatCategory::Shutouts};
  EXPECT_EQ(kStorageOrder, expected);
  PerCategory<int16_t> counts;
  // Written by category and read back by raw position, so the loop below fails if indexing by
  // category and kStorageOrder disagree.
  for (int i = 0; i < kCategoryCount; ++i) counts[kStorageOrder[i]] = static_cast<int16_t>(i + 1);
  for (int i = 0; i < kCategoryCount; ++i) EXPECT_EQ(counts.items[i], i + 1);
}

TEST(StatCategory, DisplayOrderIsStorageOrderWithTheFirstTwoExchanged) {
  CategoryOrder expected = kStorageOrder;
  std::swap(expected[0], expected[1]);
  EXPECT_EQ(kDisplayOrder, expected);
  EXPECT_EQ(kDisplayOrder[0], StatCategory::Goals);
}

TEST(StatCategory, TheEnabledCategoriesAreWalkedInDisplayOrder) {
  using enum StatCategory;
  // Each list is already in display order, Goals before Assists, while the flags set from it carry
  // no order. The walk therefore has to bring the order itself, and no flag set has to give an
  // empty walk.
  const std::vector<std::vector<StatCategory>> cases = {
      {},
      {Shutouts},
      {Goals, Assists},
      {Goals, Unassisted, Overtime, Shutouts},
      {Goals, Assists, Unassisted, ShortHanded, PowerPlay, Overtime, Shutouts}};
  for (const std::vector<StatCategory>& expected : cases) {
    ScoringRules rules;
    for (StatCategory category : expected) rules.enabled[category] = true;
    const EnabledCategoryList walked = EnabledCategories(rules);
    EXPECT_EQ(std::vector<StatCategory>(walked.begin(), walked.end()), expected);
  }
}

// The text has 37 characters; the last seven, "cd Efgh", are dropped without any sign of it.
TEST(ShortName, KeepsTheFirstThirtyCharactersOfALongerText) {
  ShortName name;
  name = "Abcdefghij Klmnopqrst Uvwxyzabcd Efgh";
  EXPECT_EQ(name.length, 30);
  EXPECT_EQ(name.Text(), "Abcdefghij Klmnopqrst Uvwxyzab");
}

TEST(ShortName, EqualWhenTheSignificantCharactersAreTheSame) {
  ShortName longerBefore;
  longerBefore = "Wayne Gretzkyyyy";
  longerBefore = "Wayne";  // the old tail stays behind the length and means nothing
  ShortName fresh;
  fresh = "Wayne";
  // Proves that the raw bytes really differ, without which the equality below would show nothing.
  EXPECT_NE(longerBefore.characters, fresh.characters);
  EXPECT_EQ(longerBefore, fresh);
  EXPECT_EQ(longerBefore.Text(), "Wayne");
}

TEST(ShortName, DiffersByLengthOrByAnyCharacter) {
  const struct {
    const char* left;
    const char* right;
  } cases[] = {{"Mario", "Mario "}, {"Mario", "mario"}, {"Mario", "Maria"}, {"", "M"}};
  for (const auto& c : cases) {
    ShortName left, right;
    left = c.left;
    right = c.right;
    EXPECT_NE(left, right) << c.left << " / " << c.right;
  }
}

// Fails if an earlier test in the same run left one of these globals changed, so running the tests
// in another order can break it.
TEST(PoolState, TheRunStartsWithAnAllZeroPoolAndAllFlagsFalse) {
  // Checked before any test of this program changes them.
  const PoolState zero{};
  EXPECT_EQ(thePool, zero);
  EXPECT_EQ(thePool.persons[kMaxPersons].picks[kMaxPicks].length, 0);
  EXPECT_FALSE(poolInMemory);
  EXPECT_FALSE(poolChanged);
}

// No element is set aside for index 0: index 1 is the first stored item and the limit is the last,
// so the sizes equal the limits exactly.
TEST(PoolState, ArraysRunFromOneToTheirLimit) {
  PoolState pool;
  pool.persons[1].points = 11;
  pool.persons[kMaxPersons].points = 30;
  pool.players[kMaxPlayers].team = 24;
  EXPECT_EQ(pool.persons.items.front().points, 11);
  EXPECT_EQ(pool.persons.items.back().points, 30);
  EXPECT_EQ(pool.players.items.back().team, 24);
  EXPECT_EQ(pool.persons.items.size(), size_t{kMaxPersons});
  EXPECT_EQ(pool.players.items.size(), size_t{kMaxPlayers});
  EXPECT_EQ(pool.persons[1].picks.items.size(), size_t{kMaxPicks});
}

// A reset forgets the completed pool whether or not one was kept since the one before, and
// a pool kept after a reset is forgotten by the next.
TEST(PoolState, EveryResetLeavesNoCompletedPool) {
  const PoolState zero{};
  thePool.personCount = 3;
  // A value at the far end of the pool makes the comparison fail if only the front part were kept.
  thePool.players[kMaxPlayers].stats[StatCategory::Goals] = 9;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    KeepCompletedPool();
    EXPECT_EQ(CompletedPool(), thePool);
    ResetRunFlags();
    EXPECT_EQ(CompletedPool(), zero);
    // This second reset finds nothing kept since the last one, and the next round then keeps a
    // pool again after it.
    ResetRunFlags();
    EXPECT_EQ(CompletedPool(), zero);
  }
  // thePool outlives this test, so it goes back to all zero for whatever runs next.
  thePool = zero;
}
