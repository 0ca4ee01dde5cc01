#pragma once
// The repairs the keeper asks for on a pool the command read, on his explicit word: what
// the program itself never does (counts that go down, a team put back in play). Each
// recomputes what depends on it by the program's own rules; a refused one leaves the pool
// as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pool/pool_state.h"

// What a repair did, or why it was refused (a bad or unknown word: exit status 2).
struct RepairOutcome {
  std::vector<std::string> changes;  // a line each; none when the pool was already so
  std::string refusal;               // empty unless refused
};

// The team a word names: its number 1 to 24, its code or the league's code of today for
// its club (pool/league_teams.h), in any case. The repairs read their team words with it;
// published for the tests, which check it on its own.
std::optional<int16_t> TeamNamed(std::string_view word);

// The refusal of a word that names no team, listing the words that do: every repair that
// takes a team refuses with it.
std::string UnknownTeamRefusal(std::string_view word);

// Sets one player's running counts ("goals=3"), the player found by name in proper case
// and, with `team`, by team; then his points and every person's total.
RepairOutcome CorrectCounts(PoolState& pool, std::string_view playerName,
                            const std::optional<std::string>& team,
                            const std::vector<std::string>& settings);

// Puts a team's players back in play (true) or takes them out of it (false).
RepairOutcome SetTeamInPlay(PoolState& pool, std::string_view teamWord, bool inPlay);
