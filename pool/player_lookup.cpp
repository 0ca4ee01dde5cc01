#include "pool/player_lookup.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>
#include <utility>

int16_t FindPlayerForPick(const PoolState& pool, const ShortName& pick, int16_t team) {
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    const PlayerRecord& player = pool.players[number];
    if (player.name == pick && player.team == team) return number;
  }
  return 0;
}

namespace {

using PlayerKey = std::pair<int16_t, std::string_view>;  // team, then the name's bytes

PlayerKey KeyOf(const PlayerRecord& player) { return {player.team, player.name.Text()}; }

}  // namespace

// The roster's numbers sorted by team and name, a stable sort, so that of equal players
// the first in roster order comes first and is the one a search finds.
PickPlayers::PickPlayers(const PoolState& pool) {
  std::array<int16_t, kMaxPlayers> order;
  const auto end = order.begin() + pool.playerCount;
  std::iota(order.begin(), end, int16_t{1});
  const auto byKey = [&pool](int16_t a, int16_t b) {
    return KeyOf(pool.players[a]) < KeyOf(pool.players[b]);
  };
  std::stable_sort(order.begin(), end, byKey);
  for (int i = 1; i <= pool.personCount; ++i) {
    const PersonRecord& person = pool.persons[i];
    for (int j = 1; j <= pool.picksPerPerson; ++j) {
      const PlayerKey pick{person.pickTeams[j], person.picks[j].Text()};
      const auto found = std::lower_bound(
          order.begin(), end, pick,
          [&pool](int16_t a, const PlayerKey& key) { return KeyOf(pool.players[a]) < key; });
      players_[i][j] = found != end && KeyOf(pool.players[*found]) == pick ? *found : 0;
    }
  }
}

void ComputePersonTotals() {
  const PickPlayers players(thePool);
  for (int i = 1; i <= thePool.personCount; ++i) {
    long sum = 0;
    for (int j = 1; j <= thePool.picksPerPerson; ++j)
      if (const int16_t number = players.Of(i, j); number != 0)
        sum += thePool.players[number].points;
    thePool.persons[i].points = SaturatedInt16(sum);
  }
}
