#pragma once
// The repairs of the people and their picks a keeper asks for after the setup: a player's
// name or team typed wrong or changed by a trade, a person's name, a pick replaced, a
// person who joins late or leaves. After each the roster is made again from the picks as
// the setup orders it, every player who stays keeping his counts, and the note records what
// became of each player and person renamed, moved, merged, added or removed. A refused one
// leaves the pool as it was.
//
// A player is given by name as the correction finds him (--team chooses between teams); a
// person by name so, or by his number in the pool. A name stored is taken as pucktally's
// field takes one typed: in proper case, 1 to 30 characters, each 32 to 126.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/repairs.h"
#include "pool/pool_state.h"

// Every pick of the player takes the new name. Onto a player of that name on that team
// only with `merge`: the picks follow, that player keeps his counts, the renamed one's are
// dropped.
RepairOutcome RenamePlayer(PoolState& pool, std::string_view player,
                           const std::optional<std::string>& team, std::string_view newName,
                           bool merge);

// The player and every pick of him take the team `toTeam`, with his counts; he is in play
// or out as that team's players are. The same rule as a rename onto a player there.
RepairOutcome MovePlayer(PoolState& pool, std::string_view player,
                         const std::optional<std::string>& team, std::string_view toTeam,
                         bool merge);

// Refused when another person already has the new name.
RepairOutcome RenamePerson(PoolState& pool, std::string_view person, std::string_view newName);

// One pick of one person becomes another player: the first pick of `player` (on `team`
// when given), or pick number `pick`, which must be of that player.
struct PickReplacement {
  std::string person, player;
  std::optional<std::string> team, pick;
  std::string newPlayer, newTeam;
};
// A player new to the pool joins with no counts, in play as his team's players are; the
// person's total is then his picks' points, so the points the old player brought leave
// with him.
RepairOutcome ReplacePick(PoolState& pool, const PickReplacement& replacement);

// A person joins last, with as many picks ("PLAYER:TEAM", split at the last colon) as
// every person of the pool has; at most 30 people.
RepairOutcome AddPersonWithPicks(PoolState& pool, std::string_view name,
                                 const std::vector<std::string>& picks);

// The people after him move up one; one person always stays.
RepairOutcome RemovePerson(PoolState& pool, std::string_view person);
