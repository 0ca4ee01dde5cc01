#pragma once
// How each person moved from one pool of a season to a later one: the shared ranks
// (pool/shared_ranks.h) before and after, and the points gained. Within a season the
// people stay as the setup made them, so they are compared number by number; a person
// the earlier pool does not hold under that number (by name) is new.

#include <cstdint>
#include <string>

#include "pool/pool_state.h"

struct PersonMovement {
  bool isNew = false;
  int16_t rankBefore = 0, rankAfter = 0;
  int16_t pointsBefore = 0, pointsAfter = 0;

  // A new person gained all his points.
  int Gained() const { return pointsAfter - pointsBefore; }
  // Places up (above 0) or down (below 0); none for a new person.
  int Places() const { return isNew ? 0 : rankBefore - rankAfter; }
};

// How a person moved, in words: "up 2", "down 1", "same" or "new".
std::string MovementWords(const PersonMovement& move);

OneBased<PersonMovement, kMaxPersons> MovementSince(const PoolState& before,
                                                    const PoolState& after);
