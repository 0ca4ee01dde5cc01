#pragma once
// What an import does to a pool: each player in play whom the files name gets their
// totals as his running counts, for every category the pool counts and the files hold;
// then his points and every person's total follow by the pool's rules. What it leaves as
// it is, and why, is listed too: the plan is shown before anything is saved.

#include <optional>
#include <string>
#include <vector>

#include "import/aliases.h"
#include "import/league_totals.h"
#include "import/player_matching.h"
#include "pool/pool_state.h"

struct ImportPlan {
  std::vector<std::string> changed;        // "Connor Mcdavid (EDM): goals 12 -> 15, +2 points"
  std::vector<std::string> eliminated;     // matched, his team out, what the files say
  std::vector<std::string> inNoFile;       // in play and found in no file
  std::vector<std::string> notToldApart;   // in play, with the candidates
  std::vector<StatCategory> heldByNoFile;  // counted by the pool, in no file
};

// Whom the matcher finds each pool player to be among the league's players.
PoolMatches MatchPool(const PoolState& pool, const LeagueTotalsTaken& totals,
                      const Aliases& aliases);

// Sets the counts in `pool`, its players matched as `matches` says, and says what it did
// and what it left.
ImportPlan ApplyImport(PoolState& pool, const LeagueTotalsTaken& totals,
                       const PoolMatches& matches);

// The plan as written before the save: the files read (their digests as sha256sum gives
// them), the changes, each heading of what is left as it is, then each person's total and
// rank before and after.
std::string PlanText(const std::vector<std::string>& fileLines, const ImportPlan& plan,
                     const PoolState& before, const PoolState& after);

// A league player as the plan names him, his name made safe for a terminal: "Tim Stützle
// (OTT)", the codes of all his teams.
std::string LeaguePlayerLabel(const LeagueTotals& player);
