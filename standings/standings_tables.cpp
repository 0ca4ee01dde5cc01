#include "standings/standings_tables.h"

#include <string_view>
#include <utility>

#include "pool/enabled_categories.h"
#include "pool/player_lookup.h"
#include "pool/pool_state.h"
#include "pool/ranked_lists.h"
#include "pool/shared_ranks.h"
#include "pool/teams.h"
#include "ui/cp437.h"
#include "ui/text.h"

namespace {

const TableColumn kRank{"Rank", true};
const TableColumn kPoints{"Points", true};

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The team columns, the player, the enabled categories' counts, points and Active.
std::vector<TableColumn> PlayerColumns(const ScoringRules& rules) {
  std::vector<TableColumn> columns = {
      {"Team"}, {"Team Name", false, OnNarrowScreen::Hidden}, {"Player", false, {}, true}};
  for (StatCategory category : EnabledCategories(rules))
    columns.push_back({Trimmed(CategoryInfo(category).header), true, OnNarrowScreen::UnderName});
  columns.push_back(kPoints);
  columns.push_back({"Active"});
  return columns;
}

// The cells of PlayerColumns for a player of a team; player 0 is none: blank facts.
void AddPlayerCells(const PoolState& pool, TableRow& row, const ShortName& name, int16_t team,
                    int16_t player) {
  const TeamRow& teamRow = LookupTeam(team);
  row.cells.push_back(std::string(teamRow.teamCode));
  row.cells.push_back(std::string(teamRow.teamName));
  row.cells.push_back(Utf8FromCp437(name.Text()));
  const PlayerRecord* record = player != 0 ? &pool.players[player] : nullptr;
  for (StatCategory category : EnabledCategories(pool.rules))
    row.cells.push_back(record ? IntToText(record->stats[category]) : "");
  row.cells.push_back(record ? IntToText(record->points) : "");
  row.cells.push_back(!record ? "" : record->active ? "yes" : "no");
  row.eliminated = record && !record->active;
}

// An empty table whose first column is `first`, then those of PlayerColumns.
Table PlayerTable(const ScoringRules& rules, const TableColumn& first) {
  Table table{{first}, {}};
  const std::vector<TableColumn> playerColumns = PlayerColumns(rules);
  table.columns.insert(table.columns.end(), playerColumns.begin(), playerColumns.end());
  return table;
}

const TableColumn kPick{"Pick", true};

// The row of a person's pick: the leading cells (none, or the person's name), the
// pick's number, then the cells of PlayerColumns.
TableRow PickRow(const PoolState& pool, const PickPlayers& players, const Table& table,
                 std::vector<std::string> leading, int16_t person, int pick) {
  TableRow row{std::move(leading)};
  row.cells.reserve(table.columns.size());
  row.cells.push_back(IntToText(pick));
  const PersonRecord& record = pool.persons[person];
  AddPlayerCells(pool, row, record.picks[pick], record.pickTeams[pick], players.Of(person, pick));
  return row;
}

}  // namespace

Table LeadersTable(const PoolState& pool, const LeadersShown& shown) {
  Table table{{kRank, {"Name", false, {}, true}, kPoints}, {}};
  if (shown.movement != nullptr) {
    table.columns.push_back({"Change", false, OnNarrowScreen::UnderName});
    table.columns.push_back({"Gained", true, OnNarrowScreen::UnderName});
  }
  const LeaderList leaders = BuildLeaderList(pool);
  const PersonRanks shared = SharedRanks(pool);
  for (int place = 1; place <= leaders.count; ++place) {
    const LeaderEntry& entry = leaders.entries[place];
    const int rank = shown.sharedRanks ? shared[entry.person] : place;
    TableRow row{{IntToText(rank), Utf8FromCp437(entry.name.Text()), IntToText(entry.points)}};
    if (shown.movement != nullptr) {
      const PersonMovement& move = (*shown.movement)[entry.person];
      row.cells.push_back(MovementWords(move));
      row.cells.push_back(IntToText(move.Gained()));
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

Table ScorersTable(const PoolState& pool) {
  Table table = PlayerTable(pool.rules, kRank);
  const ScorerList scorers = BuildScorerList(pool);
  for (int rank = 1; rank <= scorers.count; ++rank) {
    const ScorerEntry& entry = scorers.entries[rank];
    TableRow& row = table.rows.emplace_back();
    row.cells.reserve(table.columns.size());
    row.cells.push_back(IntToText(rank));
    AddPlayerCells(pool, row, entry.name, entry.team, entry.player);
  }
  return table;
}

Table PicksTable(const PoolState& pool, const PickPlayers& players, int16_t person) {
  Table table = PlayerTable(pool.rules, kPick);
  for (int pick = 1; pick <= pool.picksPerPerson; ++pick)
    table.rows.push_back(PickRow(pool, players, table, {}, person, pick));
  return table;
}

Table PeopleTable(const PoolState& pool) {
  Table table = PlayerTable(pool.rules, kPick);
  table.columns.insert(table.columns.begin(), {"Person"});
  const PickPlayers players(pool);
  for (int16_t person = 1; person <= pool.personCount; ++person) {
    const std::string name = Utf8FromCp437(pool.persons[person].name.Text());
    for (int pick = 1; pick <= pool.picksPerPerson; ++pick)
      table.rows.push_back(PickRow(pool, players, table, {name}, person, pick));
  }
  return table;
}
