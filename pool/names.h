#pragma once
// Names as the pool keeps them: in proper case, so that a name typed in other capitals
// is the same name, and found by the name a user types.

#include <cstdint>
#include <string>
#include <string_view>

#include "pool/pool_state.h"

// Lower-cases A to Z, then capitalises the first letter a to z of every
// blank-separated word; characters before that letter keep the word open.
std::string ProperCase(std::string_view text);

// The number of the first person whose stored name equals the typed name in proper
// case; 0 when there is none.
int16_t FindPersonNamed(const PoolState& pool, std::string_view typed);
