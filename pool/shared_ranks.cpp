/*
 * Compares every pair of persons directly, so the pool needs no sorting first and stays unchanged.
 */
#include "pool/shared_ranks.h"

PersonRanks SharedRanks(const PoolState& pool) {
  PersonRanks ranks;
  for (int i = 1; i <= pool.personCount; ++i) {
    int16_t rank = 1;
    for (int j = 1; j <= pool.personCount; ++j)
      if (pool.persons[j].points > pool.persons[i].points) ++rank;
    ranks[i] = rank;
  }
  return ranks;
}
