#pragma once
// What a run must keep of the pool it loaded to make its update again on a pool saved over
// it meanwhile (pool/remade_update.h): each player's counts and in-play flag. The people,
// picks, roster and rules are not kept, since a run never changes them after its load
// (a loaded pool cannot be set up again); the whole pool would be some 50 KB more.

#include <cstdint>

#include "pool/pool_state.h"

struct PlayerCounts {
  PerCategory<int16_t> stats;
  bool active = false;
  bool operator==(const PlayerCounts&) const = default;
};

struct CountsAsLoaded {
  // The counts and flags of the first `playerCount` players of `loaded`.
  explicit CountsAsLoaded(const PoolState& loaded);

  int16_t playerCount = 0;
  OneBased<PlayerCounts, kMaxPlayers> players;
};

// The counts and in-play flag of one player, to compare with those kept.
PlayerCounts CountsOf(const PlayerRecord& player);
