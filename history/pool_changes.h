#pragma once
// What changed from one pool of a season to a later one. Within a season the people and
// the roster stay as the setup made them, so both are compared number by number.

#include <cstdint>
#include <string>
#include <vector>

#include "pool/person_movement.h"
// PlayerLabel, which the repairs name a player by.
#include "pool/pool_lines.h"
#include "pool/pool_state.h"

struct PlayerChange {
  int16_t player = 0;
  PerCategory<int> counts;  // after less before
  int points = 0;           // after less before
};

struct PoolChanges {
  // False when the two are not pools of one season (other people, picks, roster or rules):
  // nothing else is then compared.
  bool comparable = true;
  std::vector<PlayerChange> players;                   // in roster order
  long eventsAdded = 0;                                // the counts that grew, summed
  long eventsTakenAway = 0;                            // the counts that were lowered, summed
  std::vector<int16_t> teamsEliminated, teamsPutBack;  // in team order
  int totalsChanged = 0;
  OneBased<PersonMovement, kMaxPersons> people;  // 1 to personCount
};

PoolChanges ChangesBetween(const PoolState& before, const PoolState& after);

// The one line the list shows for the changes: "3 players, 7 events, 1 team eliminated,
// totals changed", or "no change".
std::string ChangeSummary(const PoolChanges& changes);
