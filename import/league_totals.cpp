#include "import/league_totals.h"

#include <algorithm>
#include <unordered_map>

#include "import/name_folding.h"

namespace {

using Refusal = std::string;

std::string CategoryWord(StatCategory category) { return std::string(CategoryInfo(category).word); }

std::string KeyOf(const LeagueRow& row) {
  return row.playerId.empty() ? "name " + FoldedName(row.fullName) : "id " + row.playerId;
}

void AddTeams(std::vector<std::string>& teams, const std::vector<std::string>& more) {
  for (const std::string& team : more)
    if (std::find(teams.begin(), teams.end(), team) == teams.end()) teams.push_back(team);
}

std::string Joined(const std::vector<std::string>& words, std::string_view between) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : std::string(between)) + word;
  return text;
}

// One player of one file from his rows: a total row taken alone; rows of one name on
// several teams without one marked as not told apart; otherwise his rows added up.
std::variant<LeagueTotals, Refusal> OnePlayer(const std::string& file,
                                              const std::vector<const LeagueRow*>& rows) {
  const LeagueRow& first = *rows.front();
  LeagueTotals player;
  player.id = first.playerId;
  player.folded = FoldedName(first.fullName);
  player.identity = {first.fullName, first.lastName, {}};
  std::vector<const LeagueRow*> counted;
  for (const LeagueRow* row : rows) {
    AddTeams(player.identity.teams, row->teams);
    if (!row->totalOfSeveral) continue;
    if (!counted.empty())
      return file + ": " + row->where + ": a second total row of " + first.fullName + " (" +
             counted.front()->where + ")";
    counted.push_back(row);
  }
  if (counted.empty()) {
    counted = rows;
    // Without an id, rows of one name on several teams may be namesakes as well as one
    // traded player: the file does not say which.
    std::vector<std::string> teamsOfRows;
    for (const LeagueRow* row : rows) AddTeams(teamsOfRows, {Joined(row->teams, ",")});
    if (player.id.empty() && teamsOfRows.size() > 1) {
      for (const std::string& teams : teamsOfRows)
        player.rowsNotToldApart.push_back(first.fullName + " (" + teams + ")");
      return player;
    }
  }
  for (const LeagueRow* row : counted)
    for (StatCategory category : kStorageOrder) {
      const std::optional<int16_t>& count = row->counts[category];
      if (!count) continue;
      std::optional<int>& total = player.counts[category];
      total = total.value_or(0) + *count;
      if (*total > INT16_MAX)
        return file + ": " + row->where + ": " + first.fullName + "'s " + CategoryWord(category) +
               " add up to more than 32767";
      player.fileOf[category] = file;
    }
  return player;
}

// The file's players, in the order the file first gives them.
std::variant<std::vector<LeagueTotals>, Refusal> PlayersOf(const NamedLeagueFile& file) {
  std::unordered_map<std::string, size_t> indexOf;
  std::vector<std::vector<const LeagueRow*>> groups;
  for (const LeagueRow& row : file.league.rows) {
    const auto [at, added] = indexOf.try_emplace(KeyOf(row), groups.size());
    if (added) groups.emplace_back();
    groups[at->second].push_back(&row);
  }
  std::vector<LeagueTotals> players;
  for (const auto& rows : groups) {
    auto player = OnePlayer(file.name, rows);
    if (Refusal* refusal = std::get_if<Refusal>(&player)) return std::move(*refusal);
    players.push_back(std::move(std::get<LeagueTotals>(player)));
  }
  return players;
}

// The players of a list by their keys, so that finding whom a player is (SamePlayer) takes a
// lookup or two rather than a pass over them all: a whole league against a whole league.
class PlayerIndex {
 public:
  explicit PlayerIndex(const std::vector<LeagueTotals>& players) : players_(players) {}

  // Takes in players[number], under his id where he has one and his folded name.
  void Add(size_t number) {
    byName_[players_[number].folded].push_back(number);
    IdGiven(number);
  }
  // players[number] has been given an id since he was taken in (by a file after his).
  void IdGiven(size_t number) {
    if (!players_[number].id.empty()) byId_[players_[number].id].push_back(number);
  }

  // The numbers of those of the players taken in that `player` is: SamePlayer decides among
  // those of his id and of his name.
  std::vector<size_t> Same(const LeagueTotals& player) const {
    std::vector<size_t> same;
    const auto take = [&](const Index& index, const std::string& key) {
      const auto found = index.find(key);
      if (found == index.end()) return;
      for (size_t number : found->second)
        if (SamePlayer(players_[number], player) &&
            std::find(same.begin(), same.end(), number) == same.end())
          same.push_back(number);
    };
    take(byId_, player.id);
    take(byName_, player.folded);
    return same;
  }

 private:
  using Index = std::unordered_map<std::string, std::vector<size_t>>;
  const std::vector<LeagueTotals>& players_;
  Index byId_, byName_;
};

// The number of the one player taken in that `player` is, or none; the refusal where
// several are.
std::variant<std::optional<size_t>, Refusal> SameAs(const PlayerIndex& index,
                                                    const LeagueTotals& player,
                                                    std::string_view among) {
  const std::vector<size_t> same = index.Same(player);
  if (same.size() > 1)
    return "several players of the " + std::string(among) + " are " + player.identity.fullName +
           ": give their ids, or one file of them";
  if (same.empty()) return std::nullopt;
  return same.front();
}

// A player of another file joined to the one he is: the refusal where both give a total of
// one category.
std::optional<Refusal> Join(LeagueTotals& into, LeagueTotals&& player) {
  for (StatCategory category : kStorageOrder) {
    if (!player.counts[category]) continue;
    if (into.counts[category])
      return player.identity.fullName + " is in both " + into.fileOf[category] + " and " +
             player.fileOf[category] + " for " + CategoryWord(category);
    into.counts[category] = player.counts[category];
    into.fileOf[category] = player.fileOf[category];
  }
  AddTeams(into.identity.teams, player.identity.teams);
  if (into.id.empty()) into.id = player.id;
  for (std::string& rows : player.rowsNotToldApart) into.rowsNotToldApart.push_back(rows);
  return std::nullopt;
}

}  // namespace

bool SamePlayer(const LeagueTotals& a, const LeagueTotals& b) {
  if (!a.id.empty() && !b.id.empty()) return a.id == b.id;
  return a.folded == b.folded;
}

std::variant<LeagueTotalsTaken, std::string> PutTogether(
    const std::vector<NamedLeagueFile>& files) {
  LeagueTotalsTaken taken;
  PlayerIndex index(taken.players);
  for (const NamedLeagueFile& file : files) {
    for (StatCategory category : kStorageOrder)
      taken.holds[category] = taken.holds[category] || file.league.holds[category];
    auto players = PlayersOf(file);
    if (Refusal* refusal = std::get_if<Refusal>(&players)) return std::move(*refusal);
    // Players of one file are told apart already: each is looked for among those of the
    // files before.
    const size_t before = taken.players.size();
    for (LeagueTotals& player : std::get<std::vector<LeagueTotals>>(players)) {
      const auto same = SameAs(index, player, "files");
      if (const Refusal* refusal = std::get_if<Refusal>(&same)) return *refusal;
      if (const std::optional<size_t> into = std::get<std::optional<size_t>>(same)) {
        const bool hadId = !taken.players[*into].id.empty();
        if (std::optional<Refusal> refusal = Join(taken.players[*into], std::move(player)))
          return *refusal;
        if (!hadId) index.IdGiven(*into);
      } else {
        taken.players.push_back(std::move(player));
      }
    }
    for (size_t number = before; number < taken.players.size(); ++number) index.Add(number);
  }
  return taken;
}

std::variant<LeagueTotalsTaken, std::string> TakeOff(LeagueTotalsTaken totals,
                                                     const LeagueTotalsTaken& baseline) {
  PlayerIndex index(baseline.players);
  for (size_t number = 0; number < baseline.players.size(); ++number) index.Add(number);
  for (LeagueTotals& player : totals.players) {
    const auto same = SameAs(index, player, "baseline");
    if (const Refusal* refusal = std::get_if<Refusal>(&same)) return *refusal;
    const std::optional<size_t> found = std::get<std::optional<size_t>>(same);
    if (!found) continue;
    const LeagueTotals& base = baseline.players[*found];
    for (StatCategory category : kStorageOrder) {
      std::optional<int>& count = player.counts[category];
      const std::optional<int>& since = base.counts[category];
      if (!count || !since) continue;
      if (*count < *since)
        return player.identity.fullName + ": " + CategoryWord(category) + " " +
               std::to_string(*count) + " in " + player.fileOf[category] + " is below " +
               std::to_string(*since) + " in " + base.fileOf[category];
      *count -= *since;
    }
  }
  return totals;
}
