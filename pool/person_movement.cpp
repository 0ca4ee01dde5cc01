#include "pool/person_movement.h"

#include "pool/shared_ranks.h"

OneBased<PersonMovement, kMaxPersons> MovementSince(const PoolState& before, const PoolState& after) {
  OneBased<PersonMovement, kMaxPersons> movement;
  const PersonRanks ranksBefore = SharedRanks(before), ranksAfter = SharedRanks(after);
  for (int i = 1; i <= after.personCount; ++i) {
    PersonMovement& move = movement[i];
    move.rankAfter = ranksAfter[i];
    move.pointsAfter = after.persons[i].points;
    move.isNew = i > before.personCount || !(before.persons[i].name == after.persons[i].name);
    if (move.isNew) continue;
    move.rankBefore = ranksBefore[i];
    move.pointsBefore = before.persons[i].points;
  }
  return movement;
}
