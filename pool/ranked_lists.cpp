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

LeaderList BuildLeaderList() {
  LeaderList list;
  list.count = thePool.personCount;
  for (int i = 1; i <= list.count; ++i) {
    const PersonRecord& person = thePool.persons[i];
    list.entries[i] = {person.name, person.points};
  }
  SortByPointsKeepingOrder(list.entries, list.count);
  return list;
}

ScorerList BuildScorerList() {
  ScorerList list;
  list.count = thePool.playerCount;
  for (int i = 1; i <= list.count; ++i) {
    const PlayerRecord& player = thePool.players[i];
    list.entries[i] = {player.name, player.team, player.points};
  }
  SortByPointsKeepingOrder(list.entries, list.count);
  return list;
}
