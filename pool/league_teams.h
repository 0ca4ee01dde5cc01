#pragma once
// Today's league and the pool's 24 teams. Statistics files and the commissioner name a team
// by the code the league gives it today; the pool holds one of its 24 teams. This is the one
// table between the two, each row with the reason a commissioner would file a team's
// players there; the manual pages publish it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class LeagueTeamReason : uint8_t {
  SameCode,        // the club the pool knows, under the code it knows it by
  SameClubToday,   // the club the pool knows, under a code of today
  FranchiseMoved,  // the pool's club, since moved to another city
  Namesake,        // a later club of the pool club's name, filed with it
  NoPoolTeam,      // a club the pool's league never had
};

struct LeagueTeamRow {
  std::string_view code;      // today's code, three capitals
  std::string_view poolCode;  // the pool team's code ("CAL"); empty for a club without one
  LeagueTeamReason reason;
};

// Published for the tests, which check every row, and for the manual pages' table.
extern const std::array<LeagueTeamRow, 33> kLeagueTeamTable;

// Why a row files a team where it does, in words: "the same club under today's code".
std::string_view LeagueTeamReasonText(LeagueTeamReason reason);

// The pool team of a code of today, in capitals; none for a code the table does not hold or
// a club without a pool team.
std::optional<int16_t> PoolTeamOfLeagueCode(std::string_view code);

// The pool team a code names, in any case: the pool's own code ("MON") or today's ("MTL").
std::optional<int16_t> PoolTeamOfCode(std::string_view code);

// The codes PoolTeamOfCode takes, for a refusal that lists them: the pool's 24 in team
// number order, "TOR, DET, ...", and today's codes that differ from them, "CGY, LAK, ...".
std::string PoolTeamCodes();
std::string TodaysOtherTeamCodes();
