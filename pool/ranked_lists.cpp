#include "pool/ranked_lists.h"

#include <algorithm>

namespace {

// A stable sort by points, highest first, in n log n steps: the order that passes over
// neighbouring pairs give when they exchange only a pair whose first has fewer points.
template <typename Entries>
void SortByPointsKeepingOrder(Entries& entries, int count) {
  std::stable_sort(entries.items.begin(), entries.items.begin() + count,
                   [](const auto& a, const auto& b) { return a.points > b.points; });
}

}  // namespace

LeaderList BuildLeaderList(const PoolState& pool) {
  LeaderList list;
  list.count = pool.personCount;
  for (int i = 1; i <= list.count; ++i) {
    const PersonRecord& person = pool.persons[i];
    list.entries[i] = {person.name, person.points, static_cast<int16_t>(i)};
  }
  SortByPointsKeepingOrder(list.entries, list.count);
  return list;
}

ScorerList BuildScorerList(const PoolState& pool) {
  ScorerList list;
  list.count = pool.playerCount;
  for (int i = 1; i <= list.count; ++i) {
    const PlayerRecord& player = pool.players[i];
    list.entries[i] = {player.name, player.team, player.points, static_cast<int16_t>(i)};
  }
  SortByPointsKeepingOrder(list.entries, list.count);
  return list;
}
