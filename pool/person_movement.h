#pragma once
// How each person moved from one pool of a season to a later one: the shared ranks
// (pool/shared_ranks.h) before and after, and the points gained. People are followed by
// number through the repairs of the roster made between the two (pool/roster_mapping.h):
// one renamed is the same person, one added joined, one removed left. A person whose
// earlier number holds another name that no record gave him (a repair the history
// missed) is taken for one who joined, and the one of the earlier pool for one who left.

#include <cstdint>
#include <string>
#include <vector>

#include "pool/pool_state.h"
#include "pool/roster_mapping.h"

struct PersonMovement {
  bool joined = false;
  int16_t rankBefore = 0, rankAfter = 0;
  int16_t pointsBefore = 0, pointsAfter = 0;

  // One who joined gained all his points.
  int Gained() const { return pointsAfter - pointsBefore; }
  // Places up (above 0) or down (below 0); none for one who joined.
  int Places() const { return joined ? 0 : rankBefore - rankAfter; }
};

// How a person moved, in words: "up 2", "down 1", "same" or "joined".
std::string MovementWords(const PersonMovement& move);

// Each person of the later pool, 1 to its personCount.
OneBased<PersonMovement, kMaxPersons> MovementSince(const PoolState& before, const PoolState& after,
                                                    const RosterMapping& mapping = {});

// The number in the earlier pool of a person of the later one; 0 when he joined since.
int16_t PersonFollowed(const PoolState& before, const PoolState& after,
                       const RosterMapping& mapping, int16_t person);

// The people of the earlier pool whom no one of the later one is, in their order.
std::vector<int16_t> PeopleLeftSince(const PoolState& before, const PoolState& after,
                                     const RosterMapping& mapping = {});
