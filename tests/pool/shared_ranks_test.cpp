/*
 * Fills a fresh pool with point totals from a table and compares the computed ranks with the
 * expected ones. People are stored from slot 1, so slot 0 is neither filled nor read.
 */
#include "pool/shared_ranks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SharedRanks, EqualTotalsShareARankAndTheNextRankSkipsTheirNumber) {
  struct Case {
    std::vector<int16_t> totals;
    std::vector<int16_t> ranks;
  };
  // For 33, 25, 25, 10 both 25s rank 2 and the 10 ranks 4, because three totals are higher.
  const Case cases[] = {
      {{33}, {1}},
      {{33, 25, 25, 10}, {1, 2, 2, 4}},
      {{10, 25, 33, 25}, {4, 2, 1, 2}},
      {{0, 0, 0}, {1, 1, 1}},
      {{-5, 0, -5}, {2, 1, 2}},
      {{32767, -32768}, {1, 2}},
  };
  for (const Case& c : cases) {
    PoolState pool;
    pool.personCount = static_cast<int16_t>(c.totals.size());
    for (size_t i = 0; i < c.totals.size(); ++i)
      pool.persons[static_cast<int>(i) + 1].points = c.totals[i];
    const PersonRanks ranks = SharedRanks(pool);
    std::vector<int16_t> got;
    for (int i = 1; i <= pool.personCount; ++i) got.push_back(ranks[i]);
    EXPECT_EQ(got, c.ranks) << ::testing::PrintToString(c.totals);
  }
}

}  // namespace
