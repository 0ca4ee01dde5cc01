#pragma once
// What stays fixed within a season of a pool.

#include "pool/pool_state.h"

// Within a season the people, their picks, the roster and the rules stay as the setup made
// them; only counts, points and who is in play change. Whether two pools agree in all of
// those: the one test of whether two pools are of one season, for whatever compares,
// replays or keeps them.
bool SameSeason(const PoolState& a, const PoolState& b);
