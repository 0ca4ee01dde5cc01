#include "standings/standings_tables.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "pool/enabled_categories.h"
#include "pool/player_lookup.h"
#include "pool/pool_state.h"
#include "pool/ranked_lists.h"
#include "pool/shared_ranks.h"
#include "pool/teams.h"
#include "text/cp437.h"

namespace {

const TableColumn kRank{"Rank", true};
const TableColumn kPoints{"Points", true};
const TableColumn kPick{"Pick", true};

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// `first`, the team columns, the player, the enabled categories' counts, points and Active.
std::vector<TableColumn> PlayerColumns(const ScoringRules& rules, const TableColumn& first) {
  std::vector<TableColumn> columns = {
      first,
      {.title = "Team", .programWords = true},
      {.title = "Team Name", .narrow = OnNarrowScreen::Hidden, .programWords = true},
      {.title = "Player", .rowName = true}};
  for (StatCategory category : EnabledCategories(rules))
    columns.push_back({Trimmed(CategoryInfo(category).header), true, OnNarrowScreen::UnderName});
  columns.push_back(kPoints);
  columns.push_back({.title = "Active", .programWords = true});
  return columns;
}

// The row being made, its cells filled in order. A cell is a view of the pool's own text
// where that is what the table shows (a team, a name in plain ASCII), and of the maker's
// room for its column otherwise (numbers, other names), so that making a row copies
// hardly anything and, once the first row is made, asks for no memory.
class RowMaker {
 public:
  explicit RowMaker(size_t columns) : digits_(columns), texts_(columns) {
    row_.cells.resize(columns);
  }

  void Start() {
    next_ = 0;
    row_.eliminated = false;
  }
  void Text(std::string_view text) { row_.cells[next_++] = text; }
  void Number(int number) {
    std::array<char, 12>& digits = digits_[next_];
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    Text({digits.data(), static_cast<size_t>(end - digits.data())});
  }
  // A text made for this row alone.
  void Made(std::string text) {
    std::string& kept = texts_[next_];
    kept = std::move(text);
    Text(kept);
  }
  void Name(const ShortName& name) {
    if (SameInUtf8(name.Text()))
      Text(name.Text());
    else
      Made(Utf8FromCp437(name.Text()));
  }
  void Eliminated(bool eliminated) { row_.eliminated = eliminated; }
  const TableRow& Row() const { return row_; }

 private:
  TableRow row_;
  size_t next_ = 0;
  std::vector<std::array<char, 12>> digits_;  // a column's number, "-32768" at the longest
  std::vector<std::string> texts_;            // a column's made text
};

// The cells of PlayerColumns after the first, for a player of a team; player 0 is none:
// blank facts.
void AddPlayerCells(const PoolState& pool, RowMaker& row, const ShortName& name, int16_t team,
                    int16_t player) {
  const TeamRow& teamRow = LookupTeam(team);
  row.Text(teamRow.teamCode);
  row.Text(teamRow.teamName);
  row.Name(name);
  const PlayerRecord* record = player != 0 ? &pool.players[player] : nullptr;
  const auto count = [&](int16_t number) { record ? row.Number(number) : row.Text(""); };
  for (StatCategory category : EnabledCategories(pool.rules))
    count(record ? record->stats[category] : 0);
  count(record ? record->points : 0);
  row.Text(!record ? "" : record->active ? "yes" : "no");
  row.Eliminated(record && !record->active);
}

// A person's pick after the cells already made: its number, then the player's cells.
void AddPickCells(const PoolState& pool, const PickPlayers& players, RowMaker& row, int16_t person,
                  int pick) {
  row.Number(pick);
  const PersonRecord& record = pool.persons[person];
  AddPlayerCells(pool, row, record.picks[pick], record.pickTeams[pick], players.Of(person, pick));
}

}  // namespace

std::vector<TableColumn> LeadersColumns(const LeadersShown& shown) {
  std::vector<TableColumn> columns{kRank, {"Name", false, {}, true}, kPoints};
  if (shown.movement != nullptr) {
    columns.push_back(
        {.title = "Change", .narrow = OnNarrowScreen::UnderName, .programWords = true});
    columns.push_back({"Gained", true, OnNarrowScreen::UnderName});
  }
  return columns;
}

std::vector<TableColumn> ScorersColumns(const ScoringRules& rules) {
  return PlayerColumns(rules, kRank);
}

std::vector<TableColumn> PicksColumns(const ScoringRules& rules) {
  return PlayerColumns(rules, kPick);
}

std::vector<TableColumn> PeopleColumns(const ScoringRules& rules) {
  std::vector<TableColumn> columns = PicksColumns(rules);
  columns.insert(columns.begin(), {"Person"});
  return columns;
}

void WriteLeadersRows(const PoolState& pool, const LeadersShown& shown, TableWriter& writer) {
  RowMaker row(LeadersColumns(shown).size());
  const LeaderList leaders = BuildLeaderList(pool);
  const PersonRanks shared = SharedRanks(pool);
  for (int place = 1; place <= leaders.count; ++place) {
    const LeaderEntry& entry = leaders.entries[place];
    row.Start();
    row.Number(shown.sharedRanks ? shared[entry.person] : place);
    row.Name(entry.name);
    row.Number(entry.points);
    if (shown.movement != nullptr) {
      const PersonMovement& move = (*shown.movement)[entry.person];
      row.Made(MovementWords(move));
      row.Number(move.Gained());
    }
    writer.Row(row.Row());
  }
}

void WriteScorersRows(const PoolState& pool, TableWriter& writer) {
  RowMaker row(ScorersColumns(pool.rules).size());
  const ScorerList scorers = BuildScorerList(pool);
  for (int rank = 1; rank <= scorers.count; ++rank) {
    const ScorerEntry& entry = scorers.entries[rank];
    row.Start();
    row.Number(rank);
    AddPlayerCells(pool, row, entry.name, entry.team, entry.player);
    writer.Row(row.Row());
  }
}

void WritePicksRows(const PoolState& pool, const PickPlayers& players, int16_t person,
                    TableWriter& writer) {
  RowMaker row(PicksColumns(pool.rules).size());
  for (int pick = 1; pick <= pool.picksPerPerson; ++pick) {
    row.Start();
    AddPickCells(pool, players, row, person, pick);
    writer.Row(row.Row());
  }
}

void WritePeopleRows(const PoolState& pool, TableWriter& writer) {
  RowMaker row(PeopleColumns(pool.rules).size());
  const PickPlayers players(pool);
  for (int16_t person = 1; person <= pool.personCount; ++person)
    for (int pick = 1; pick <= pool.picksPerPerson; ++pick) {
      row.Start();
      row.Name(pool.persons[person].name);
      AddPickCells(pool, players, row, person, pick);
      writer.Row(row.Row());
    }
}
