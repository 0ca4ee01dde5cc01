#pragma once
// Who is who: each player of the pool found among the players of a league's statistics
// files, by folded names (import/name_folding.h), the league team table
// (pool/league_teams.h) and the commissioner's aliases. Nothing is guessed: a pool player
// the names and teams do not settle is left unmatched, and said to be.
//
// For one pool player, the first of these that any player of the files fits decides:
//  1. a player alias: the pool name (and the pool team, where the alias gives one) of an
//     alias whose file name the player of the files has;
//  2. the full name: the pool name equals the file's name, or the file's name with
//     "Last, First" turned round ("Mcdavid, Connor" and "Connor McDavid" either way);
//  3. the surname: the pool name equals the file's surname (its last-name column where it
//     has one, otherwise every word after the first: "Van Riemsdyk" for "James van
//     Riemsdyk"), or the surname after an initial ("C. Mcdavid").
// Among the players who fit, those whose team agrees count: a code of the player's row
// (any of a row of several, "TOR,EDM") filed under the pool player's team by the table or a
// team alias. One of them is the match; several are not told apart. When none agrees, the
// players who fit are not told apart, but for one alone: a full name or an alias matches
// him (a player traded since the pool was made), a surname does not. Two pool players of
// one name are each matched on his own team: a player of the files on the team of one is
// never a candidate of the other, and one on neither team is not told apart for both. A
// player of the files whom several pool players match is given to none of them: they are
// listed as not told apart.
//
// A name longer than the pool's 30 characters is compared by its first 30, as the pool
// holds a longer name typed (FoldedFileName).

#include <cstddef>
#include <string>
#include <vector>

#include "import/aliases.h"
#include "pool/pool_state.h"

// One player of the files, his rows put together: the totals of one id, or of one name.
struct LeaguePlayer {
  std::string fullName;  // UTF-8, as the files give it: "Connor McDavid" ("McDavid, Connor")
  std::string lastName;  // the file's last-name column; empty where it has none
  // Today's team codes in capitals: one, or those of every team a traded player's totals
  // are over.
  std::vector<std::string> teams;
};

enum class MatchKind { NotFound, Matched, NotToldApart };

struct PlayerMatch {
  MatchKind kind = MatchKind::NotFound;
  size_t leaguePlayer = 0;         // Matched: the index among the league players
  std::vector<size_t> candidates;  // NotToldApart: the indices, in increasing order
  bool operator==(const PlayerMatch&) const = default;
};

// A match for each player of the pool, by his number 1 to playerCount.
using PoolMatches = OneBased<PlayerMatch, kMaxPlayers>;

// Hashed by folded name on both sides, so a whole league against the largest pool is a
// few lookups a player.
PoolMatches MatchPoolPlayers(const PoolState& pool, const std::vector<LeaguePlayer>& league,
                             const Aliases& aliases);
