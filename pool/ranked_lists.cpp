#include "pool/ranked_lists.h"

#include <utility>

namespace {

// Repeated passes over neighbouring pairs, exchanging only when the first has fewer
// points, until a pass exchanges nothing: entries with equal points never pass each other.
template <typename Entries>
void SortByPointsKeepingOrder(Entries& entries, int count) {
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int j = 1; j < count; ++j) {
      if (entries[j].points < entries[j + 1].points) {
        std::swap(entries[j], entries[j + 1]);
        exchanged = true;
      }
    }
  }
}

}  // namespace

LeaderList BuildLeaderList(const PoolState& pool) {
  LeaderList list;
  list.count = pool.personCount;
  for (int i = 1; i <= list.count; ++i) {
    const PersonRecord& person = pool.persons[i];
    list.entries[i] = {person.name, person.points};
  }
  SortByPointsKeepingOrder(list.entries, list.count);
  return list;
}

ScorerList BuildScorerList(const PoolState& pool) {
  ScorerList list;
  list.count = pool.playerCount;
  for (int i = 1; i <= list.count; ++i) {
    const PlayerRecord& player = pool.players[i];
    list.entries[i] = {player.name, player.team, player.points};
  }
  SortByPointsKeepingOrder(list.entries, list.count);
  return list;
}
