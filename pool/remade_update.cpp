/*
 * Carries one run's changes over to a newer pool: on a copy of the pool on disk it applies the
 * differences between the loaded counts and the run's own, then recomputes points and totals.
 */
#include "pool/remade_update.h"

#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "pool/season_roster.h"

std::optional<PoolState> RemadeUpdate(const CountsAsLoaded& loaded, const PoolState& ours,
                                      const PoolState& onDisk) {
  if (loaded.playerCount != ours.playerCount || !SameRoster(ours, onDisk)) return std::nullopt;
  PoolState remade = onDisk;
  OneBased<bool, kTeamCount> eliminatedHere{};
  for (int16_t number = 1; number <= loaded.playerCount; ++number) {
    const PlayerCounts& before = loaded.players[number];
    const PlayerRecord& after = ours.players[number];
    if (before == CountsOf(after)) continue;
    if (before != CountsOf(onDisk.players[number])) return std::nullopt;
    PlayerRecord& player = remade.players[number];
    // A count loaded as 3, now 5 and still 3 on disk becomes 3 + 5 - 3 = 5, summed in long so that
    // it is clamped before it is narrowed.
    for (StatCategory category : kStorageOrder)
      player.stats[category] = SaturatedInt16(long{player.stats[category]} + after.stats[category] -
                                              before.stats[category]);
    player.active = after.active;
    if (before.active && !after.active && after.team >= 1 && after.team <= kTeamCount)
      eliminatedHere[after.team] = true;
  }
  // A second pass, because an elimination also reaches players the first one skipped as unchanged.
  for (int16_t number = 1; number <= remade.playerCount; ++number) {
    PlayerRecord& player = remade.players[number];
    if (player.team >= 1 && player.team <= kTeamCount && eliminatedHere[player.team])
      player.active = false;
    RecomputePlayerPoints(player, remade.rules);
  }
  ComputePersonTotals(remade);
  return remade;
}
