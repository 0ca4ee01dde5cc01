/*
 * Compares two pools in two strengths: slot by slot for an exact match, or by how many picks they
 * have in common. Both checks turn away a differing setup before looking at people, so one pool's
 * picks per person bounds the loops over both.
 */
#include "pool/season_roster.h"

#include <algorithm>
#include <set>

#include "pool/roster_mapping.h"

bool SameRoster(const PoolState& a, const PoolState& b) {
  // The counts must agree first: the loops below take their bounds from a alone and index b with
  // them.
  if (a.personCount != b.personCount || a.picksPerPerson != b.picksPerPerson ||
      a.playerCount != b.playerCount || !(a.rules == b.rules))
    return false;
  for (int16_t person = 1; person <= a.personCount; ++person)
    for (int16_t pick = 1; pick <= a.picksPerPerson; ++pick)
      if (!(a.persons[person].name == b.persons[person].name) ||
          !(a.persons[person].picks[pick] == b.persons[person].picks[pick]) ||
          a.persons[person].pickTeams[pick] != b.persons[person].pickTeams[pick])
        return false;
  for (int16_t player = 1; player <= a.playerCount; ++player)
    if (!(a.players[player].name == b.players[player].name) ||
        a.players[player].team != b.players[player].team)
      return false;
  return true;
}

bool OfTheSeason(const PoolState& newest, const PoolState& found) {
  if (newest.picksPerPerson != found.picksPerPerson || !(newest.rules == found.rules)) return false;
  const int picks = found.personCount * found.picksPerPerson;
  // Within a season the picks mostly stay where they were: counted in place first, the
  // picks of the newest are gathered only when those are too few.
  int inPlace = 0;
  for (int person = 1; person <= std::min(newest.personCount, found.personCount); ++person)
    for (int pick = 1; pick <= found.picksPerPerson; ++pick)
      inPlace += newest.persons[person].picks[pick] == found.persons[person].picks[pick] &&
                 newest.persons[person].pickTeams[pick] == found.persons[person].pickTeams[pick];
  // Doubling avoids rounding half of an odd count: of 7 picks, 3 in place give 6 and go on to the
  // set, 4 give 8 and pass.
  if (2 * inPlace >= picks) return true;
  // After a removal the people behind move up one and no longer match in place; the set finds
  // their picks under any number.
  std::set<PlayerKey> picked;
  for (int person = 1; person <= newest.personCount; ++person)
    for (int pick = 1; pick <= newest.picksPerPerson; ++pick)
      picked.insert(PickKey(newest.persons[person], pick));
  int shared = 0;
  for (int person = 1; person <= found.personCount; ++person)
    for (int pick = 1; pick <= found.picksPerPerson; ++pick)
      shared += picked.contains(PickKey(found.persons[person], pick));
  return 2 * shared >= picks;
}
