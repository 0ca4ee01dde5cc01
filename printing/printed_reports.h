#pragma once
// The three printed reports, the paper twins of the report screens. Each lists what its
// screen lists, in the same order, and sends it only through the printer stream.

#include <cstdint>

#include "pool/player_lookup.h"
#include "pool/pool_state.h"

// Every person with his or her total points, best first.
void PrintPoolLeaders(const PoolState& pool);
// Every player with the team's code and the player's points, best first.
void PrintTopScorers(const PoolState& pool);
// The person's picks (person 1 to personCount) with their counts in the enabled
// categories and the person's total; players are the pool's pick players.
void PrintPersonReport(const PoolState& pool, const PickPlayers& players, int16_t person);
