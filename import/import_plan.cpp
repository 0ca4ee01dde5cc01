/*
 * Carries league totals over into the pool's players and words the outcome as text. MatchPool
 * pairs the players, ApplyImport writes the counts into the pool it is given and sorts what
 * happened into the lists of an ImportPlan, and PlanText lays those lists out. Since ApplyImport
 * changes the pool in place, the caller needs a copy taken beforehand to give PlanText as the
 * earlier state.
 */
#include "import/import_plan.h"

#include "pool/person_movement.h"
#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "pool/pool_lines.h"
#include "text/safe_text.h"

namespace {

std::string Word(StatCategory category) { return std::string(CategoryInfo(category).word); }

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

// A rise carries its plus sign, and one point either way is singular: 2 gives "+2 points", -1
// gives "-1 point", 0 gives "0 points".
std::string PointsChange(int change) {
  const std::string number = change > 0 ? "+" + std::to_string(change) : std::to_string(change);
  return number + (change == 1 || change == -1 ? " point" : " points");
}

// No lines, no heading: PlanText can chain all its sections and the empty ones vanish.
std::string Section(const char* heading, const std::vector<std::string>& lines) {
  if (lines.empty()) return {};
  std::string text = std::string(heading) + "\n";
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

}  // namespace

std::string LeaguePlayerLabel(const LeagueTotals& player) {
  std::string teams;
  for (const std::string& team : player.identity.teams) teams += (teams.empty() ? "" : ",") + team;
  return SafeText(player.identity.fullName) + " (" + SafeText(teams) + ")";
}

// The identities are copied in the order of totals.players, so a match's index into this list is
// also an index into the totals. ApplyImport must therefore get the same totals, in the same
// order.
PoolMatches MatchPool(const PoolState& pool, const LeagueTotalsTaken& totals,
                      const Aliases& aliases) {
  std::vector<LeaguePlayer> league;
  league.reserve(totals.players.size());
  for (const LeagueTotals& player : totals.players) league.push_back(player.identity);
  return MatchPoolPlayers(pool, league, aliases);
}

ImportPlan ApplyImport(PoolState& pool, const LeagueTotalsTaken& totals,
                       const PoolMatches& matches) {
  ImportPlan plan;
  for (StatCategory category : kDisplayOrder)
    if (pool.rules.enabled[category] && !totals.holds[category])
      plan.heldByNoFile.push_back(category);
  // Player numbers start at 1 and index both the pool's players and the matches.
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    PlayerRecord& player = pool.players[number];
    const PlayerMatch& match = matches[number];
    const LeagueTotals* league =
        match.kind == MatchKind::Matched ? &totals.players[match.leaguePlayer] : nullptr;
    std::vector<std::string> candidates;
    for (const size_t candidate : match.candidates)
      candidates.push_back(LeaguePlayerLabel(totals.players[candidate]));
    // A match whose own rows cannot be told apart counts as no match: the rows join the candidates
    // and the player's counts stay.
    if (league != nullptr && !league->rowsNotToldApart.empty()) {
      for (const std::string& rows : league->rowsNotToldApart) candidates.push_back(SafeText(rows));
      league = nullptr;
    }
    if (league == nullptr) {
      // A player out of play moves no more: that no file names him says nothing.
      if (!player.active) continue;
      if (candidates.empty())
        plan.inNoFile.push_back(PlayerLabel(player));
      else
        plan.notToldApart.push_back(PlayerLabel(player) + ": " + Joined(candidates));
      continue;
    }
    std::vector<std::string> changes, differences;
    // The changes go into a copy, so the old points remain for the difference, and an eliminated
    // player's record is never touched.
    PlayerRecord changedPlayer = player;
    for (StatCategory category : kDisplayOrder) {
      const std::optional<int>& total = league->counts[category];
      // A missing total is not a zero: the count stays as it is. An equal total is passed over
      // too, so a player with nothing new appears in no list.
      if (!pool.rules.enabled[category] || !total || *total == player.stats[category]) continue;
      const int was = player.stats[category];
      differences.push_back(Word(category) + " " + std::to_string(*total));
      changes.push_back(Word(category) + " " + std::to_string(was) + " -> " +
                        std::to_string(*total) + (*total < was ? " (lowered)" : ""));
      changedPlayer.stats[category] = static_cast<int16_t>(*total);
    }
    if (changes.empty()) continue;
    if (!player.active) {
      plan.eliminated.push_back(PlayerLabel(player) + ": the files say " + Joined(differences));
      continue;
    }
    // Must come before the difference is taken, as the copy still holds the old points until then.
    RecomputePlayerPoints(changedPlayer, pool.rules);
    plan.changed.push_back(PlayerLabel(player) + ": " + Joined(changes) + ", " +
                           PointsChange(changedPlayer.points - player.points));
    player = changedPlayer;
  }
  // Once, after the last player, so that the totals rest on everyone's new points.
  ComputePersonTotals(pool);
  return plan;
}

std::string PlanText(const std::vector<std::string>& fileLines, const ImportPlan& plan,
                     const PoolState& before, const PoolState& after) {
  std::vector<std::string> held;
  for (StatCategory category : plan.heldByNoFile) held.push_back(Word(category));
  return Section("Files:", fileLines) +
         (plan.changed.empty() ? "No player's counts change.\n"
                               : Section("Changes:", plan.changed)) +
         Section("Left as they are, their teams eliminated:", plan.eliminated) +
         Section("In no file, unchanged:", plan.inNoFile) +
         Section("Not told apart by the files, unchanged:", plan.notToldApart) +
         (held.empty()
              ? ""
              : "Counted by the pool, held by no file, unchanged: " + Joined(held) + "\n") +
         PeopleLines(after, MovementSince(before, after), false);
}
