#pragma once
// The people and the players ranked by points, highest first, as private copies that
// the screens and the printed reports share, so both list in the same order.

#include <cstdint>

#include "pool/pool_state.h"

struct LeaderEntry {
  ShortName name;
  int16_t points = 0;
  int16_t person = 0;  // the person's number in the pool
};

struct ScorerEntry {
  ShortName name;
  int16_t team = 0;
  int16_t points = 0;
  int16_t player = 0;  // the player's number in the roster
};

struct LeaderList {
  OneBased<LeaderEntry, kMaxPersons> entries;
  int count = 0;  // personCount
};

struct ScorerList {
  OneBased<ScorerEntry, kMaxPlayers> entries;
  int count = 0;  // playerCount
};

// Highest points first; equal points keep person order, and roster order. The pool
// itself is not reordered.
LeaderList BuildLeaderList(const PoolState& pool);
ScorerList BuildScorerList(const PoolState& pool);
