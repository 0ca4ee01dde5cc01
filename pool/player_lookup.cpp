#include "pool/player_lookup.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "pool/fingerprint.h"

int16_t FindPlayerForPick(const PoolState& pool, const ShortName& pick, int16_t team) {
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    const PlayerRecord& player = pool.players[number];
    if (player.name == pick && player.team == team) return number;
  }
  return 0;
}

namespace {

// Room for the roster at most half full, so that a search meets few others on its way.
constexpr size_t kIndexSlots = 2048;
static_assert(kIndexSlots >= 2 * kMaxPlayers && (kIndexSlots & (kIndexSlots - 1)) == 0);

// Where a player of this name and team is first looked for.
size_t SlotOf(const ShortName& name, int16_t team) {
  uint64_t hash = kFingerprintStart ^ static_cast<uint16_t>(team);
  for (char c : name.Text()) hash = FingerprintStep(hash, static_cast<uint8_t>(c));
  return static_cast<size_t>(hash ^ (hash >> 32)) & (kIndexSlots - 1);
}

}  // namespace

// The roster's numbers by name and team, each in the first free slot from where its
// name and team point (0: a free slot). Players are put in roster order and a player
// equal to one already there is left out, so that of equal players the first in roster
// order is the one found, as a search of the roster finds it.
PickPlayers::PickPlayers(const PoolState& pool) {
  std::array<int16_t, kIndexSlots> index{};
  const auto slotFor = [&](const ShortName& name, int16_t team) {
    size_t slot = SlotOf(name, team);
    while (index[slot] != 0) {
      const PlayerRecord& there = pool.players[index[slot]];
      if (there.team == team && there.name == name) break;
      slot = (slot + 1) & (kIndexSlots - 1);
    }
    return slot;
  };
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    const PlayerRecord& player = pool.players[number];
    int16_t& slot = index[slotFor(player.name, player.team)];
    if (slot == 0) slot = number;
  }
  for (int i = 1; i <= pool.personCount; ++i) {
    const PersonRecord& person = pool.persons[i];
    for (int j = 1; j <= pool.picksPerPerson; ++j)
      players_[i][j] = index[slotFor(person.picks[j], person.pickTeams[j])];
  }
}

void ComputePersonTotals(PoolState& pool) {
  const PickPlayers players(pool);
  for (int i = 1; i <= pool.personCount; ++i) {
    long sum = 0;
    for (int j = 1; j <= pool.picksPerPerson; ++j)
      if (const int16_t number = players.Of(i, j); number != 0) sum += pool.players[number].points;
    pool.persons[i].points = SaturatedInt16(sum);
  }
}
