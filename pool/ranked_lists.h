#pragma once
// The people and the players ranked by points, highest first, as private copies that
// the screens and the printed reports share, so both list in the same order.

#include <cstdint>

#include "pool/pool_state.h"

struct LeaderEntry {
  ShortName name;
  int16_t points = 0;
};

struct ScorerEntry {
  ShortName name;
  int16_t team = 0;
  int16_t points = 0;
};

struct LeaderList {
  OneBased<LeaderEntry, kMaxPersons> entries;
  int count = 0;  // personCount
};

struct ScorerList {
  OneBased<ScorerEntry, kMaxPlayers> entries;
  int count = 0;  // playerCount
};

// Equal points keep person order, and roster order; the pool itself is not reordered.
LeaderList BuildLeaderList(const PoolState& pool);
ScorerList BuildScorerList(const PoolState& pool);
