#pragma once
// What ties pools of one season together.

#include "pool/pool_state.h"

// Whether two pools have the same people, picks, roster and rules, name for name and
// number for number: what a pool's update may be made again on, as only counts, points and
// who is in play differ.
bool SameRoster(const PoolState& a, const PoolState& b);

// Whether a pool found on disk belongs to the season whose newest generation holds
// `newest`: the same picks per person and rules, and at least half of its picks (by name
// and team) picks of that one. The repairs of the roster change a few picks, or a few
// people, and never start a season; another setup, or another season's files copied in,
// has picks of its own.
bool OfTheSeason(const PoolState& newest, const PoolState& found);
