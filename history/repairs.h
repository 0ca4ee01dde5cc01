#pragma once
// The repairs the keeper asks for on a pool the command read, on his explicit word: what
// the program itself never does (counts that go down, a team put back in play). Each
// recomputes what depends on it by the program's own rules; a refused one leaves the pool
// as it was.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pool/pool_state.h"
#include "season/generation_note.h"

// What a repair did, or why it was refused (a bad or unknown word: exit status 2).
struct RepairOutcome {
  std::vector<std::string> changes;  // a line each; none when the pool was already so
  std::string refusal;               // empty unless refused
  std::vector<RosterRecord> roster;  // what a repair of the roster did, for the note
};

// The team a word names: its number 1 to 24, its code or the league's code of today for
// its club (pool/league_teams.h), in any case. The repairs read their team words with it;
// published for the tests, which check it on its own.
std::optional<int16_t> TeamNamed(std::string_view word);

// The refusal of a word that names no team, listing the words that do: every repair that
// takes a team refuses with it.
std::string UnknownTeamRefusal(std::string_view word);

// The players of a name given, on the team when one is given: those of its closest stored
// form that any player has, in roster order.
std::vector<int16_t> PlayersNamed(const PoolState& pool, std::string_view name,
                                  std::optional<int16_t> team);

// The one player a name given stands for, on the team when one is given (its closest
// stored form that any player has), or the refusal of a name no player has or one on
// several teams.
std::variant<int16_t, std::string> OnePlayerNamed(const PoolState& pool, std::string_view name,
                                                  std::optional<int16_t> team);

// Sets one player's running counts ("goals=3"), the player found by name in proper case
// and, with `team`, by team; then his points and every person's total.
RepairOutcome CorrectCounts(PoolState& pool, std::string_view playerName,
                            const std::optional<std::string>& team,
                            const std::vector<std::string>& settings);

// Puts a team's players back in play (true) or takes them out of it (false).
RepairOutcome SetTeamInPlay(PoolState& pool, std::string_view teamWord, bool inPlay);
