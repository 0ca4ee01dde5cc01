/*
 * Fills a pool's lists from slot 1 upwards, raising the count before the slot is used, so that the
 * number returned is also the index of the record.
 */
#include "tests/support/pool_builder.h"

#include <algorithm>

int AddPlayer(PoolState& pool, std::string_view name, int team) {
  PlayerRecord& player = pool.players[++pool.playerCount];
  // Clears what an earlier use may have left in the slot.
  player = PlayerRecord{};
  player.name = name;
  player.team = static_cast<int16_t>(team);
  player.active = true;
  return pool.playerCount;
}

int AddPerson(PoolState& pool, std::string_view name) {
  PersonRecord& person = pool.persons[++pool.personCount];
  person = PersonRecord{};
  person.name = name;
  return pool.personCount;
}

void AddPick(PoolState& pool, int person, std::string_view name, int team) {
  PersonRecord& record = pool.persons[person];
  // A pick in use has a name or a team (a test may give it an empty name).
  int pick = 1;
  // A pick with an empty name and team 0 counts as free, so the next one takes its place.
  while (pick < kMaxPicks && (record.picks[pick].length != 0 || record.pickTeams[pick] != 0))
    ++pick;
  record.picks[pick] = name;
  record.pickTeams[pick] = static_cast<int16_t>(team);
  // The largest count of anyone is kept: a first pick for a second person leaves 3 at 3.
  pool.picksPerPerson = static_cast<int16_t>(std::max<int>(pool.picksPerPerson, pick));
}

void AddPickOf(PoolState& pool, int person, int player) {
  AddPick(pool, person, pool.players[player].name.Text(), pool.players[player].team);
}

void GivePoints(PoolState& pool, StatCategory category, int weight) {
  pool.rules.enabled[category] = true;
  pool.rules.weight[category] = static_cast<int16_t>(weight);
}
