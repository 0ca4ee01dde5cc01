#pragma once
// Who is who from one pool of a season to a later one, through the repairs of the roster
// made between them (pool/roster_record.h): players by name and team through renames,
// moves and merges, people by number through renames, additions and removals (one removed
// and added again under the name he left by, as an undo of the removal adds him, is he).
// Whoever no record touches is as he was: the same name and team, the same number.
//
// A mapping knows the records alone, not the pools: whether the player or person it leads
// to is there is for the reader to look up in the pool.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pool/pool_state.h"
#include "pool/roster_record.h"

// A player as the roster tells him from the others: his name as stored and his team.
struct PlayerKey {
  std::string name;
  int16_t team = 0;
  auto operator<=>(const PlayerKey&) const = default;
};

PlayerKey KeyOf(const PlayerRecord& player);
// The player a person's pick names.
PlayerKey PickKey(const PersonRecord& person, int pick);

// Where a player of the earlier roster went.
struct PlayerFate {
  std::optional<PlayerKey> key;  // none: he had left the roster when another took his place
  bool merged = false;           // he became one with the player of that key
  bool operator==(const PlayerFate&) const = default;
};

class RosterMapping {
 public:
  // Nothing repaired: everyone as he was.
  RosterMapping();
  // The repairs in the order they were made; those of several generations one after the
  // other make the mapping across all of them.
  explicit RosterMapping(std::span<const RosterRecord> records);

  // One more repair, made after those followed so far.
  void Follow(const RosterRecord& record);

  PlayerFate PlayerAfter(const PlayerKey& before) const;
  // The player of the earlier roster who became this one, not counting those merged into
  // him; none when no one did (he joined the roster since).
  std::optional<PlayerKey> PlayerBefore(const PlayerKey& after) const;
  // Whether a record moved or renamed any player: if not, every player is who he was.
  bool TouchesNoPlayer() const { return players_.empty(); }

  // A person's number in the later pool; 0 when he was removed.
  int16_t PersonAfter(int16_t before) const;
  // The number in the earlier pool of a person of the later one; 0 when he was added.
  int16_t PersonBefore(int16_t after) const;
  // Whether a record gave the person of that earlier number another name.
  bool PersonRenamed(int16_t before) const;

 private:
  void FollowPlayer(const RosterRecord& record);
  void FollowPerson(const RosterRecord& record);

  std::map<PlayerKey, PlayerFate> players_;     // the earlier players a record touched
  std::array<int16_t, kMaxPersons> persons_{};  // each earlier person's later number, or 0
  std::array<bool, kMaxPersons> renamed_{};
  // The name each earlier person was removed under: one of that name added again (an undo
  // of the removal) is he.
  std::array<std::string, kMaxPersons> removedAs_;
};

// The records that take the later roster back to the earlier one, as an undo of these
// repairs does: in the opposite order, each turned round. A merge has none: the player it
// took away comes back, with his own counts, as one who joined the roster.
std::vector<RosterRecord> InverseOf(std::span<const RosterRecord> records);
