#pragma once
// From a person's pick to the roster, and the person totals made from the roster.

#include <cstdint>

#include "pool/pool_state.h"

// The number of the first player in roster order with exactly this name (same length,
// same characters, capitals count) and this team; 0 when there is none.
int16_t FindPlayerForPick(const PoolState& pool, const ShortName& pick, int16_t team);

// Every person's points become the sum of the points of the players of his or her picks,
// eliminated players included; a pick without its player adds nothing.
void ComputePersonTotals();
