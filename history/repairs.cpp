/*
 * Finds the team, player and categories that a repair names and applies the change to the pool in
 * memory. CorrectCounts and SetTeamInPlay settle all possible refusals before they write, so a
 * refused repair leaves the pool as it was. Their RepairOutcome carries either a line telling what
 * changed or a refusal; with neither, the pool already stood as asked.
 */
#include "history/repairs.h"

#include <variant>

#include "history/pool_changes.h"
#include "pool/given_names.h"
#include "pool/league_teams.h"
#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "pool/teams.h"
#include "text/text.h"

namespace {

// The word must match exactly, capitals included.
std::optional<StatCategory> CategoryNamed(std::string_view word) {
  for (const CategoryRow& row : kCategoryTable)
    if (row.word == word) return row.category;
  return std::nullopt;
}

// "goals, assists, ..., shutouts" in display order, for the refusal of a word that names
// none.
std::string CategoryWordList() {
  std::string list;
  for (StatCategory category : kDisplayOrder)
    list += (list.empty() ? "" : ", ") + std::string(CategoryInfo(category).word);
  return list;
}

RepairOutcome Refusal(std::string text) { return RepairOutcome{{}, std::move(text), {}}; }

std::string TeamCode(int16_t team) { return std::string(LookupTeam(team).teamCode); }

}  // namespace

// Tries the stored forms of the name in turn and stops at the first that finds someone, so later
// forms add nobody. The team filter applies within a form: one that matches just players of other
// teams is passed over. The numbers come back in roster order.
std::vector<int16_t> PlayersNamed(const PoolState& pool, std::string_view name,
                                  std::optional<int16_t> team) {
  std::vector<int16_t> found;
  for (const std::string& stored : StoredFormsOf(name)) {
    for (int16_t number = 1; number <= pool.playerCount; ++number) {
      const PlayerRecord& player = pool.players[number];
      if (player.name.Text() == stored && (!team || player.team == *team)) found.push_back(number);
    }
    if (!found.empty()) break;
  }
  return found;
}

namespace {

struct Setting {
  StatCategory category;
  int16_t count;
};

// CATEGORY=COUNT words, or the refusal of the first that is not one.
std::variant<std::vector<Setting>, std::string> ReadSettings(
    const ScoringRules& rules, const std::vector<std::string>& words) {
  // The first bad word discards the whole list. A category named twice is kept twice, and the
  // later count wins when they are applied in order.
  std::vector<Setting> settings;
  for (const std::string& word : words) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) return "'" + word + "' is not CATEGORY=COUNT";
    const std::string name = word.substr(0, equals);
    const std::optional<StatCategory> category = CategoryNamed(name);
    if (!category) return "unknown category '" + name + "' (" + CategoryWordList() + ")";
    if (!rules.enabled[*category]) return "this pool does not count " + name;
    // The limit of INT16_MAX lets the count be narrowed to int16_t below without loss.
    const std::optional<int> count =
        WholeNumber(std::string_view(word).substr(equals + 1), INT16_MAX);
    if (!count)
      return "the count of " + name + " must be a whole number from 0 to 32767: '" + word + "'";
    settings.push_back({*category, static_cast<int16_t>(*count)});
  }
  return settings;
}

}  // namespace

std::optional<int16_t> TeamNamed(std::string_view word) {
  // A number is tried before a code. 0 is a whole number but no team, so it goes on to the code
  // lookup.
  if (const std::optional<int> number = WholeNumber(word, kTeamCount); number && *number >= 1)
    return static_cast<int16_t>(*number);
  return PoolTeamOfCode(word);
}

std::string UnknownTeamRefusal(std::string_view word) {
  return "unknown team '" + std::string(word) + "': a TEAM is its number 1 to 24, its code (" +
         PoolTeamCodes() + ") or today's code of its club (" + TodaysOtherTeamCodes() + ")";
}

// Gives the player's number, or the refusal when nobody or more than one player fits; it never
// picks among several.
std::variant<int16_t, std::string> OnePlayerNamed(const PoolState& pool, std::string_view name,
                                                  std::optional<int16_t> team) {
  const std::vector<int16_t> found = PlayersNamed(pool, name, team);
  if (found.empty())
    return "no player '" + std::string(name) + "'" +
           (team ? " on " + TeamCode(*team) : std::string()) + " in this pool";
  if (found.size() > 1) {
    std::string teams;
    for (int16_t number : found)
      teams += (teams.empty() ? "" : ", ") + TeamCode(pool.players[number].team);
    return std::string(name) + " plays for several teams in this pool (" + teams +
           "): say which with --team";
  }
  return found[0];
}

RepairOutcome CorrectCounts(PoolState& pool, std::string_view playerName,
                            const std::optional<std::string>& team,
                            const std::vector<std::string>& words) {
  std::optional<int16_t> teamNumber;
  // The assignment inside the condition is intended: a team that was given but is unknown is
  // refused, and not treated as though --team were absent.
  if (team && !(teamNumber = TeamNamed(*team))) return Refusal(UnknownTeamRefusal(*team));
  // All words are read before any count is set, so a mistake in the third does not leave the first
  // two applied.
  const auto read = ReadSettings(pool.rules, words);
  if (const std::string* problem = std::get_if<std::string>(&read)) return Refusal(*problem);
  const auto found = OnePlayerNamed(pool, playerName, teamNumber);
  if (const std::string* problem = std::get_if<std::string>(&found)) return Refusal(*problem);
  PlayerRecord& player = pool.players[std::get<int16_t>(found)];
  std::string change;
  for (const Setting& setting : std::get<std::vector<Setting>>(read)) {
    const int16_t was = player.stats[setting.category];
    // Counts are set, not added: goals=5 on a player with 7 gives "goals 7 -> 5". Equal counts are
    // skipped, so a correction that alters nothing leaves the text empty and returns an empty
    // outcome.
    if (was == setting.count) continue;
    change += (change.empty() ? "" : ", ") + std::string(CategoryInfo(setting.category).word) +
              " " + std::to_string(was) + " -> " + std::to_string(setting.count);
    player.stats[setting.category] = setting.count;
  }
  if (change.empty()) return {};
  // Points and totals follow from the counts, so both are made again, the player's points first.
  RecomputePlayerPoints(player, pool.rules);
  ComputePersonTotals(pool);
  return RepairOutcome{{PlayerLabel(player) + ": " + change}, "", {}};
}

RepairOutcome SetTeamInPlay(PoolState& pool, std::string_view teamWord, bool inPlay) {
  const std::optional<int16_t> team = TeamNamed(teamWord);
  if (!team) return Refusal(UnknownTeamRefusal(teamWord));
  int players = 0, changed = 0;
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    PlayerRecord& player = pool.players[number];
    if (player.team != *team) continue;
    ++players;
    // Compared before the flag is overwritten. With five players of whom two are already out,
    // eliminating the team reports 3 players.
    if (player.active != inPlay) ++changed;
    player.active = inPlay;
  }
  // Two different zeros: a team without players in the pool is refused, while one whose players
  // already stand as asked gives an empty outcome.
  if (players == 0) return Refusal("no player of " + TeamCode(*team) + " in this pool");
  if (changed == 0) return {};
  const TeamRow& row = LookupTeam(*team);
  return RepairOutcome{{std::string(inPlay ? "put back " : "eliminated ") +
                        std::string(row.teamCode) + " (" + std::string(row.teamName) + "), " +
                        std::to_string(changed) + (changed == 1 ? " player" : " players")},
                       "",
                       {}};
}
