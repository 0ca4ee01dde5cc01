#pragma once
// The 24 teams of the league. A pool holds a team as its number, 1 to 24; the number
// also sets the order of the player roster, so the rows below are part of what a saved
// pool means.

#include <cstdint>
#include <string_view>

#include "pool/pool_state.h"

struct TeamRow {
  std::string_view teamName;  // at most 19 characters
  std::string_view teamCode;  // three capitals
};

// Published for its tests alone, which check every row; the program reads a team
// through LookupTeam, which also covers numbers outside the table.
extern const OneBased<TeamRow, kTeamCount> TeamTable;

// The row of a team number 1 to 24. Any other number (only a damaged pool file holds
// one) gives a placeholder row, code "???" and name "Unknown team", so it shows as such.
const TeamRow& LookupTeam(int16_t number);
