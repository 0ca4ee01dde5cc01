/*
 * Follows people and players through a sequence of roster repairs. Follow passes each record to
 * FollowPerson or FollowPlayer, which update where the earlier ones now stand, so records must
 * come in the order they were made. PlayerAfter and PersonAfter look that state up directly,
 * PlayerBefore and PersonBefore search it backwards, and InverseOf turns a sequence round.
 */
#include "pool/roster_mapping.h"

#include <algorithm>

PlayerKey KeyOf(const PlayerRecord& player) {
  return {std::string(player.name.Text()), player.team};
}

PlayerKey PickKey(const PersonRecord& person, int pick) {
  return {std::string(person.picks[pick].Text()), person.pickTeams[pick]};
}

RosterMapping::RosterMapping() {
  for (int person = 0; person < kMaxPersons; ++person)
    persons_[person] = static_cast<int16_t>(person + 1);
}

RosterMapping::RosterMapping(std::span<const RosterRecord> records) : RosterMapping() {
  for (const RosterRecord& record : records) Follow(record);
}

void RosterMapping::Follow(const RosterRecord& record) {
  if (record.kind == RosterRecord::Kind::Person)
    FollowPerson(record);
  else
    FollowPlayer(record);
}

void RosterMapping::FollowPlayer(const RosterRecord& record) {
  const PlayerKey from{record.nameBefore, record.teamBefore},
      to{record.nameAfter, record.teamAfter};
  if (from == to) return;
  const bool merge = record.kind == RosterRecord::Kind::Merged;
  // A rename or a move is made only onto a name and team no player holds: whoever of the
  // earlier roster had them had left it before.
  if (!merge) {
    // An earlier holder of the target key gets an entry with no key, so that he is not taken for
    // the player now moving there. This has to come before the mover is given that key.
    players_.try_emplace(to, PlayerFate{to, false});
    for (auto& [earlier, fate] : players_)
      if (fate.key == to) fate = PlayerFate{};
  }
  // With A renamed to B and then B to C, the second record finds A's fate at B and takes it on to
  // C. A merge stays marked through later renames.
  players_.try_emplace(from, PlayerFate{from, false});
  for (auto& [earlier, fate] : players_)
    if (fate.key == from) fate = PlayerFate{to, fate.merged || merge};
}

void RosterMapping::FollowPerson(const RosterRecord& record) {
  const int16_t from = record.numberBefore, to = record.numberAfter;
  if (from == 0 && to == 0) return;
  for (int earlier = 0; earlier < kMaxPersons; ++earlier) {
    int16_t& now = persons_[earlier];
    if (from == 0) {
      // Added at `to`: those there and behind move down one.
      if (now >= to) now = now < kMaxPersons ? static_cast<int16_t>(now + 1) : 0;
    } else if (now == from) {
      renamed_[earlier] = renamed_[earlier] || to == from;
      if (to == 0) {
        removedAs_[earlier] = record.nameBefore;
        now = 0;
      }
    } else if (to == 0 && now > from) {
      // Removing person 3 turns 4 into 3, while someone removed before stays at 0.
      --now;
    }
  }
  if (from != 0) return;
  // The returning person takes his number only after the others have moved down, or the shift
  // would move him too.
  for (int earlier = 0; earlier < kMaxPersons; ++earlier)
    if (persons_[earlier] == 0 && !removedAs_[earlier].empty() &&
        removedAs_[earlier] == record.nameAfter) {
      persons_[earlier] = to;
      removedAs_[earlier].clear();
      return;
    }
}

PlayerFate RosterMapping::PlayerAfter(const PlayerKey& before) const {
  const auto touched = players_.find(before);
  return touched == players_.end() ? PlayerFate{before, false} : touched->second;
}

std::optional<PlayerKey> RosterMapping::PlayerBefore(const PlayerKey& after) const {
  if (!players_.contains(after)) return after;
  for (const auto& [earlier, fate] : players_)
    if (fate.key == after && !fate.merged) return earlier;
  return std::nullopt;
}

int16_t RosterMapping::PersonAfter(int16_t before) const {
  return before >= 1 && before <= kMaxPersons ? persons_[before - 1] : 0;
}

int16_t RosterMapping::PersonBefore(int16_t after) const {
  // 0 marks a removed person in persons_, so a search for it would return one of them.
  if (after < 1) return 0;
  const auto found = std::find(persons_.begin(), persons_.end(), after);
  return found == persons_.end() ? 0 : static_cast<int16_t>(found - persons_.begin() + 1);
}

bool RosterMapping::PersonRenamed(int16_t before) const {
  return before >= 1 && before <= kMaxPersons && renamed_[before - 1];
}

std::vector<RosterRecord> InverseOf(std::span<const RosterRecord> records) {
  std::vector<RosterRecord> inverse;
  // A to B, then B to C, comes out as C to B, then B to A; swapping the numbers turns a removal
  // into an addition.
  for (auto record = records.rbegin(); record != records.rend(); ++record) {
    if (record->kind == RosterRecord::Kind::Merged) continue;
    RosterRecord back = *record;
    std::swap(back.nameBefore, back.nameAfter);
    std::swap(back.teamBefore, back.teamAfter);
    std::swap(back.numberBefore, back.numberAfter);
    inverse.push_back(std::move(back));
  }
  return inverse;
}
