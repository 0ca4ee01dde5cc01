/*
 * Copies each player's counts and in-play flag out of a pool, players numbered from 1.
 */
#include "pool/counts_as_loaded.h"

PlayerCounts CountsOf(const PlayerRecord& player) { return {player.stats, player.active}; }

CountsAsLoaded::CountsAsLoaded(const PoolState& loaded) : playerCount(loaded.playerCount) {
  for (int16_t number = 1; number <= playerCount; ++number)
    players[number] = CountsOf(loaded.players[number]);
}
