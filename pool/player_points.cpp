/*
 * Adds in long and narrows to 16 bits only at the end, so a large result stops at the limit
 * instead of wrapping.
 */
#include "pool/player_points.h"

void AddToCount(PlayerRecord& player, StatCategory category, int16_t events) {
  player.stats[category] = SaturatedInt16(long{player.stats[category]} + events);
}

void RecomputePlayerPoints(PlayerRecord& player, const ScoringRules& rules) {
  long sum = 0;
  for (StatCategory category : kStorageOrder)
    sum += long{player.stats[category]} * rules.weight[category];
  player.points = SaturatedInt16(sum);
}
