#pragma once
// The roster made again from the picks after the people or their picks changed: what
// setup would have made of them, but every player who stays keeps what the season gave
// him.

#include <cstdint>

#include "pool/pool_state.h"

// Whether a player who joins a team of the pool is in play: out when every player of
// that team in the roster is out (the team was eliminated), in play otherwise, also for a
// team without players in the pool.
bool TeamInPlay(const PoolState& pool, int16_t team);

// One player for each distinct name and team among the picks, in team order, those of one
// team in the order of their first appearance among the picks; no other. A player the
// roster already has keeps his counts, points and place in play (the first in roster order
// of equal ones); one it lacks joins with no counts, in play as TeamInPlay has it. The
// slots the roster no longer fills are emptied; then every person's total is recomputed.
void RebuildRosterFromPicks(PoolState& pool);
