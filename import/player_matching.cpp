#include "import/player_matching.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "import/name_folding.h"
#include "pool/league_teams.h"
#include "text/utf8.h"

namespace {

using TeamMask = uint32_t;  // bit n set: pool team n

TeamMask TeamBit(std::optional<int16_t> team) {
  if (!team || *team < 1 || *team > kTeamCount) return 0;
  return TeamMask{1} << *team;
}

// The pool teams a player of the files plays for: each code of his row through the table,
// and through the team aliases.
TeamMask PoolTeamsOf(const LeaguePlayer& player, const Aliases& aliases) {
  TeamMask teams = 0;
  for (const std::string& code : player.teams) {
    teams |= TeamBit(PoolTeamOfLeagueCode(code));
    for (const TeamAlias& alias : aliases.teams)
      if (alias.code == code) teams |= TeamBit(alias.poolTeam);
  }
  return teams;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t at = 0; at < text.size();) {
    while (at < text.size() && text[at] == ' ') ++at;
    size_t end = at;
    while (end < text.size() && text[end] != ' ') ++end;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

std::string Joined(const std::vector<std::string_view>& words, size_t from, size_t to) {
  std::string joined;
  for (size_t at = from; at < to; ++at) {
    if (at > from) joined += ' ';
    joined += words[at];
  }
  return joined;
}

// The words of a text with one blank between each two.
std::string Tidied(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  return Joined(words, 0, words.size());
}

// A name of the files as a commissioner would type its parts; either may be empty.
struct NameParts {
  std::string given;    // "Connor", "Jean-Guy"
  std::string surname;  // "McDavid", "van Riemsdyk"
};

NameParts PartsOf(const LeaguePlayer& player) {
  const std::string_view full = player.fullName;
  if (const size_t comma = full.find(','); comma != std::string_view::npos)
    return {Tidied(full.substr(comma + 1)),
            player.lastName.empty() ? Tidied(full.substr(0, comma)) : player.lastName};
  const std::vector<std::string_view> words = Words(full);
  if (!player.lastName.empty()) {
    // The given name is what comes before the last name in the full one.
    const std::string surname = FoldedName(player.lastName);
    for (size_t from = 0; from < words.size(); ++from)
      if (FoldedName(Joined(words, from, words.size())) == surname)
        return {Joined(words, 0, from), player.lastName};
    return {words.size() > 1 ? std::string(words[0]) : std::string(), player.lastName};
  }
  if (words.size() < 2) return {Tidied(full), ""};
  return {std::string(words[0]), Joined(words, 1, words.size())};
}

// The given name's first character: "C" of "Connor", for "C. Mcdavid".
std::string Initial(std::string_view given) {
  char32_t point = 0;
  return std::string(given.substr(0, Utf8CharacterAt(given, point)));
}

// Player numbers (of the files, or of the pool) by folded name.
template <typename Number>
class NameIndex {
 public:
  void Add(const std::string& key, Number number) {
    if (key.empty()) return;
    std::vector<Number>& numbers = index_[key];
    if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
      numbers.push_back(number);
  }
  const std::vector<Number>& Find(const std::string& key) const {
    static const std::vector<Number> none;
    const auto found = index_.find(key);
    return found == index_.end() ? none : found->second;
  }

 private:
  std::unordered_map<std::string, std::vector<Number>> index_;
};

// A player of the files who fits a pool player's name.
struct Candidate {
  size_t league;
  TeamMask teams;  // his pool teams, with an alias's team
};

// The players of the files in their three indices, each with his pool teams.
struct League {
  NameIndex<size_t> fullNames, surnames;
  // By folded pool name: the players of the files an alias names, with its pool team.
  std::unordered_map<std::string, std::vector<std::pair<Candidate, std::optional<int16_t>>>>
      aliased;
  std::vector<TeamMask> teams;

  League(const std::vector<LeaguePlayer>& players, const Aliases& aliases) {
    for (size_t number = 0; number < players.size(); ++number) {
      const LeaguePlayer& player = players[number];
      teams.push_back(PoolTeamsOf(player, aliases));
      const NameParts parts = PartsOf(player);
      fullNames.Add(FoldedFileName(player.fullName), number);
      // Each piece folded once, the names made of them folded from the pieces.
      const FoldedPiece surname = FoldedPieceOf(parts.surname);
      surnames.Add(FoldedFileName(surname), number);
      if (parts.given.empty() || parts.surname.empty()) continue;
      const FoldedPiece given = FoldedPieceOf(parts.given);
      fullNames.Add(FoldedFileName(given, " ", surname), number);
      fullNames.Add(FoldedFileName(surname, ", ", given), number);
      surnames.Add(FoldedFileName(FoldedPieceOf(Initial(parts.given)), ". ", surname), number);
    }
    for (const PlayerAlias& alias : aliases.players)
      for (size_t number : fullNames.Find(FoldedFileName(alias.fileName)))
        aliased[FoldedName(alias.poolName)].push_back(
            {{number, teams[number] | TeamBit(alias.poolTeam)}, alias.poolTeam});
  }
};

std::vector<size_t> LeagueNumbers(const std::vector<Candidate>& candidates) {
  std::vector<size_t> numbers;
  for (const Candidate& candidate : candidates) numbers.push_back(candidate.league);
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

PlayerMatch NotToldApart(const std::vector<Candidate>& candidates) {
  return {MatchKind::NotToldApart, 0, LeagueNumbers(candidates)};
}

// The one of the candidates who is the pool player, if the rules tell. `namesakes` are the
// pool teams of the other pool players of his name; `teamRequired`, that his name alone
// never tells (a surname).
PlayerMatch Decided(const std::vector<Candidate>& candidates, int16_t poolTeam, bool teamRequired,
                    TeamMask namesakes, bool hasNamesakes) {
  std::vector<Candidate> agreeing, free;
  for (const Candidate& candidate : candidates) {
    if (candidate.teams & TeamBit(poolTeam)) agreeing.push_back(candidate);
    if (!(candidate.teams & namesakes)) free.push_back(candidate);
  }
  if (LeagueNumbers(agreeing).size() == 1) return {MatchKind::Matched, agreeing[0].league, {}};
  if (!agreeing.empty()) return NotToldApart(agreeing);
  // No team agrees: those a namesake's team claims are his; one left is this player where
  // his name alone may tell, and several are not told apart.
  const size_t left = LeagueNumbers(free).size();
  if (left == 0 || (left == 1 && teamRequired)) return {};
  if (left == 1 && !hasNamesakes) return {MatchKind::Matched, free[0].league, {}};
  return NotToldApart(free);
}

std::vector<Candidate> CandidatesOf(const League& league, const std::vector<size_t>& numbers) {
  std::vector<Candidate> candidates;
  for (size_t number : numbers) candidates.push_back({number, league.teams[number]});
  return candidates;
}

}  // namespace

PoolMatches MatchPoolPlayers(const PoolState& pool, const std::vector<LeaguePlayer>& players,
                             const Aliases& aliases) {
  const League league(players, aliases);
  std::vector<std::string> folded(1);  // by pool number
  NameIndex<int16_t> poolNames;
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    folded.push_back(FoldedPoolName(pool.players[number].name.Text()));
    poolNames.Add(folded[number], number);
  }

  PoolMatches matches;
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    const int16_t team = pool.players[number].team;
    TeamMask namesakes = 0;
    bool hasNamesakes = false;
    for (int16_t other : poolNames.Find(folded[number]))
      if (other != number) {
        namesakes |= TeamBit(pool.players[other].team);
        hasNamesakes = true;
      }
    std::vector<Candidate> aliased;
    if (const auto found = league.aliased.find(folded[number]); found != league.aliased.end())
      for (const auto& [candidate, aliasTeam] : found->second)
        if (!aliasTeam || *aliasTeam == team) aliased.push_back(candidate);
    const std::vector<size_t>& fullNames = league.fullNames.Find(folded[number]);
    const std::vector<size_t>& surnames = league.surnames.Find(folded[number]);
    if (!aliased.empty())
      matches[number] = Decided(aliased, team, false, namesakes, hasNamesakes);
    else if (!fullNames.empty())
      matches[number] =
          Decided(CandidatesOf(league, fullNames), team, false, namesakes, hasNamesakes);
    else if (!surnames.empty())
      matches[number] =
          Decided(CandidatesOf(league, surnames), team, true, namesakes, hasNamesakes);
  }

  // A player of the files is one pool player at most.
  std::unordered_map<size_t, int> claims;
  for (int16_t number = 1; number <= pool.playerCount; ++number)
    if (matches[number].kind == MatchKind::Matched) ++claims[matches[number].leaguePlayer];
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    PlayerMatch& match = matches[number];
    if (match.kind == MatchKind::Matched && claims[match.leaguePlayer] > 1)
      match = {MatchKind::NotToldApart, 0, {match.leaguePlayer}};
  }
  return matches;
}
