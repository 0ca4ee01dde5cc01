/*
 * Ranks both pools whole, then pairs the people by number, and puts a change of rank into words.
 */
#include "pool/person_movement.h"

#include "pool/shared_ranks.h"

std::string MovementWords(const PersonMovement& move) {
  if (move.isNew) return "new";
  if (move.Places() > 0) return "up " + std::to_string(move.Places());
  // Rank 2 to 3 gives Places() -1; negated, it reads "down 1".
  if (move.Places() < 0) return "down " + std::to_string(-move.Places());
  return "same";
}

OneBased<PersonMovement, kMaxPersons> MovementSince(const PoolState& before,
                                                    const PoolState& after) {
  OneBased<PersonMovement, kMaxPersons> movement;
  const PersonRanks ranksBefore = SharedRanks(before), ranksAfter = SharedRanks(after);
  for (int i = 1; i <= after.personCount; ++i) {
    PersonMovement& move = movement[i];
    move.rankAfter = ranksAfter[i];
    move.pointsAfter = after.persons[i].points;
    // The number is tested first, so no name beyond the earlier pool's people is compared.
    move.isNew = i > before.personCount || !(before.persons[i].name == after.persons[i].name);
    // The before fields stay 0, so Gained() gives all the points.
    if (move.isNew) continue;
    move.rankBefore = ranksBefore[i];
    move.pointsBefore = before.persons[i].points;
  }
  return movement;
}
