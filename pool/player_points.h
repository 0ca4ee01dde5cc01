#pragma once
// A player's points, from the running counts and the pool's weights.

#include "pool/pool_state.h"

// Adds one update's events to a running count; a count that would pass 32767 stays there.
void AddToCount(PlayerRecord& player, StatCategory category, int16_t events);

// The player's points become the sum of every count times the weight its pool's rules
// give its category, all seven taken whatever is enabled; a sum past 32767 stays at 32767.
void RecomputePlayerPoints(PlayerRecord& player, const ScoringRules& rules);
