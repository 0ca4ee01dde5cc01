#pragma once
// Ranks that people with equal totals share (1, 2, 2, 4): a person's rank is one more
// than the number of people with more points. For what compares pools over time, where
// the order within a tie says nothing; the printed lists keep numbering one by one.

#include <cstdint>

#include "pool/pool_state.h"

using PersonRanks = OneBased<int16_t, kMaxPersons>;

PersonRanks SharedRanks(const PoolState& pool);
