#include "pool/player_lookup.h"

int16_t FindPlayerForPick(const PoolState& pool, const ShortName& pick, int16_t team) {
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    const PlayerRecord& player = pool.players[number];
    if (player.name == pick && player.team == team) return number;
  }
  return 0;
}

void ComputePersonTotals() {
  for (int i = 1; i <= thePool.personCount; ++i) {
    PersonRecord& person = thePool.persons[i];
    long sum = 0;
    for (int j = 1; j <= thePool.picksPerPerson; ++j) {
      const int16_t number = FindPlayerForPick(thePool, person.picks[j], person.pickTeams[j]);
      if (number != 0) sum += thePool.players[number].points;
    }
    person.points = SaturatedInt16(sum);
  }
}
