#include "pool/season_roster.h"

bool SameSeason(const PoolState& a, const PoolState& b) {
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
