/*
 * Leads from a team code to a pool team number through a fixed table, and lists the codes that can
 * be given. A code is first compared with the pool's own codes; when none fits, its table row
 * gives the pool code, which is looked up among the teams in turn. Team numbers thus come from the
 * team list alone, and the table holds no numbers.
 */
#include "pool/league_teams.h"

#include "pool/teams.h"

namespace {

using enum LeagueTeamReason;

// The pool team of one of the pool's codes.
std::optional<int16_t> PoolTeamCoded(std::string_view poolCode) {
  // The comparison is exact, so a caller with text in any case puts it through Capitals first.
  for (int16_t team = 1; team <= kTeamCount; ++team)
    if (LookupTeam(team).teamCode == poolCode) return team;
  return std::nullopt;
}

std::string Capitals(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

}  // namespace

// clang-format off
const std::array<LeagueTeamRow, 33> kLeagueTeamTable = {{
    {"TOR", "TOR", SameCode},
    {"DET", "DET", SameCode},
    {"CHI", "CHI", SameCode},
    {"STL", "STL", SameCode},
    {"EDM", "EDM", SameCode},
    {"VAN", "VAN", SameCode},
    {"BOS", "BOS", SameCode},
    {"BUF", "BUF", SameCode},
    {"NYI", "NYI", SameCode},
    {"NJD", "NJD", SameCode},
    {"PIT", "PIT", SameCode},
    {"NYR", "NYR", SameCode},
    {"PHI", "PHI", SameCode},
    {"OTT", "OTT", SameCode},
    {"CGY", "CAL", SameClubToday},
    {"LAK", "LOS", SameClubToday},
    {"MTL", "MON", SameClubToday},
    {"SJS", "SAN", SameClubToday},
    {"TBL", "TAM", SameClubToday},
    {"WSH", "WAS", SameClubToday},
    {"DAL", "MIN", FranchiseMoved},  // the North Stars
    {"COL", "QUE", FranchiseMoved},  // the Nordiques
    {"CAR", "HAR", FranchiseMoved},  // the Whalers
    {"UTA", "WIN", FranchiseMoved},  // the first Jets, by way of Phoenix and Arizona
    {"ARI", "WIN", FranchiseMoved},
    {"MIN", "MIN", Namesake},        // the Wild
    {"WPG", "WIN", Namesake},        // the second Jets
    {"ANA", "", NoPoolTeam},
    {"CBJ", "", NoPoolTeam},
    {"FLA", "", NoPoolTeam},
    {"NSH", "", NoPoolTeam},
    {"SEA", "", NoPoolTeam},
    {"VGK", "", NoPoolTeam},
}};
// clang-format on

std::string_view LeagueTeamReasonText(LeagueTeamReason reason) {
  switch (reason) {
    case SameCode:
      return "the same code";
    case SameClubToday:
      return "the same club under today's code";
    case FranchiseMoved:
      return "the same franchise, moved";
    case Namesake:
      return "a namesake a commissioner files there";
    case NoPoolTeam:
      return "no pool team";
  }
  // The switch has no default, so a compiler can point out a reason added without words; only a
  // value outside the enumeration gets here.
  return "";
}

std::optional<int16_t> PoolTeamOfLeagueCode(std::string_view code) {
  for (const LeagueTeamRow& row : kLeagueTeamTable)
    if (row.code == code) return PoolTeamCoded(row.poolCode);
  // Only a code without a row comes this far: the first row that matches ends the search, even
  // when its club has no pool team.
  return std::nullopt;
}

std::optional<int16_t> PoolTeamOfCode(std::string_view code) {
  const std::string capitals = Capitals(code);
  // "mtl" becomes "MTL", which no pool team has, so the table turns it into "MON" and that team's
  // number is returned.
  if (const std::optional<int16_t> team = PoolTeamCoded(capitals)) return team;
  return PoolTeamOfLeagueCode(capitals);
}

std::string PoolTeamCodes() {
  std::string codes;
  for (int16_t team = 1; team <= kTeamCount; ++team)
    codes += (codes.empty() ? "" : ", ") + std::string(LookupTeam(team).teamCode);
  return codes;
}

std::string TodaysOtherTeamCodes() {
  std::string codes;
  // Rows whose code is also the pool's are left out, as PoolTeamCodes lists them. UTA, ARI and WPG
  // each appear, though all three lead to WIN.
  for (const LeagueTeamRow& row : kLeagueTeamTable)
    if (!row.poolCode.empty() && row.poolCode != row.code)
      codes += (codes.empty() ? "" : ", ") + std::string(row.code);
  return codes;
}
