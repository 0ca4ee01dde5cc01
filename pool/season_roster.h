#pragma once
// What stays fixed within a season of a pool.

#include "pool/pool_state.h"

// Within a season the people, their picks, the roster and the rules stay as the setup made
// them; only counts, points and who is in play change. Whether two pools agree in all of
// those.
bool SameRoster(const PoolState& a, const PoolState& b);
