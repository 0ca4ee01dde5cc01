/*
 * Compares two states of a pool person by person. PersonFollowed decides who is the same person,
 * and both MovementSince and PeopleLeftSince rest on its answer, so the two agree on who was
 * followed from the earlier pool.
 */
#include "pool/person_movement.h"

#include "pool/shared_ranks.h"

std::string MovementWords(const PersonMovement& move) {
  if (move.joined) return "joined";
  // Rank 1 is the top, so going from 5 to 3 gives 2, "up 2"; from 3 to 5 gives -2, shown without
  // its sign as "down 2".
  if (move.Places() > 0) return "up " + std::to_string(move.Places());
  if (move.Places() < 0) return "down " + std::to_string(-move.Places());
  return "same";
}

int16_t PersonFollowed(const PoolState& before, const PoolState& after,
                       const RosterMapping& mapping, int16_t person) {
  const int16_t earlier = mapping.PersonBefore(person);
  // Must come before the earlier persons are indexed with this number.
  if (earlier < 1 || earlier > before.personCount) return 0;
  const bool sameName = before.persons[earlier].name == after.persons[person].name;
  return sameName || mapping.PersonRenamed(earlier) ? earlier : 0;
}

OneBased<PersonMovement, kMaxPersons> MovementSince(const PoolState& before, const PoolState& after,
                                                    const RosterMapping& mapping) {
  OneBased<PersonMovement, kMaxPersons> movement;
  const PersonRanks ranksBefore = SharedRanks(before), ranksAfter = SharedRanks(after);
  for (int16_t i = 1; i <= after.personCount; ++i) {
    PersonMovement& move = movement[i];
    move.rankAfter = ranksAfter[i];
    move.pointsAfter = after.persons[i].points;
    const int16_t earlier = PersonFollowed(before, after, mapping, i);
    move.joined = earlier == 0;
    // The earlier rank and points stay 0, so Gained returns all the points he has now.
    if (move.joined) continue;
    move.rankBefore = ranksBefore[earlier];
    move.pointsBefore = before.persons[earlier].points;
  }
  return movement;
}

std::vector<int16_t> PeopleLeftSince(const PoolState& before, const PoolState& after,
                                     const RosterMapping& mapping) {
  // The extra slot 0 takes the marks of those who joined; the loop that gathers who left starts at
  // 1 and passes it over.
  std::vector<bool> followed(static_cast<size_t>(before.personCount) + 1, false);
  for (int16_t i = 1; i <= after.personCount; ++i)
    followed[static_cast<size_t>(PersonFollowed(before, after, mapping, i))] = true;
  std::vector<int16_t> left;
  for (int16_t person = 1; person <= before.personCount; ++person)
    if (!followed[static_cast<size_t>(person)]) left.push_back(person);
  return left;
}
