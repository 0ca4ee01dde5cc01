#pragma once
// From a person's pick to the roster, and the person totals made from the roster.

#include <cstdint>

#include "pool/pool_state.h"

// The number of the first player in roster order with exactly this name (same length,
// same characters, capitals count) and this team; 0 when there is none.
int16_t FindPlayerForPick(const PoolState& pool, const ShortName& pick, int16_t team);

// The player of every pick of the pool, each looked up once, as FindPlayerForPick finds
// it: what walks all the picks uses this instead of a scan of the roster for each.
class PickPlayers {
 public:
  explicit PickPlayers(const PoolState& pool);
  // Pick 1 to picksPerPerson of person 1 to personCount.
  int16_t Of(int person, int pick) const { return players_[person][pick]; }

 private:
  OneBased<OneBased<int16_t, kMaxPicks>, kMaxPersons> players_;
};

// Every person's points become the sum of the points of the players of his or her picks,
// eliminated players included; a pick without its player adds nothing.
void ComputePersonTotals(PoolState& pool);
