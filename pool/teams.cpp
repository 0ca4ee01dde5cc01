/*
 * Holds the fixed team rows and turns a team number into its row; the printed reports take their
 * team codes from here without checking the number first.
 */
#include "pool/teams.h"

// One team a line, in team number order.
// clang-format off
const OneBased<TeamRow, kTeamCount> TeamTable = {{{
    {"Toronto Maple Leafs", "TOR"},
    {"Detroit Red Wings", "DET"},
    {"Chicago Blackhawks", "CHI"},
    {"Minnesota Stars", "MIN"},
    {"St. Louis Blues", "STL"},
    {"Edmonton Oilers", "EDM"},
    {"Calgary Flames", "CAL"},
    {"Winnipeg Jets", "WIN"},
    {"Vancouver Canucks", "VAN"},
    {"Los Angeles Kings", "LOS"},
    {"Montreal Canadiens", "MON"},
    {"Boston Bruins", "BOS"},
    {"Buffalo Sabres", "BUF"},
    {"Quebec Nordiques", "QUE"},
    {"Hartford Whalers", "HAR"},
    {"New York Islanders", "NYI"},
    {"New Jersey Devils", "NJD"},
    {"Washington Capitals", "WAS"},
    {"Pittsburgh Penguins", "PIT"},
    {"New York Rangers", "NYR"},
    {"Philadelphia Flyers", "PHI"},
    {"Ottawa Senators", "OTT"},
    {"San Jose Sharks", "SAN"},
    {"Tampa Lightning", "TAM"},
}}};
// clang-format on

const TeamRow& LookupTeam(int16_t number) {
  // Static because a reference to it is returned: an automatic row would be gone before the caller
  // read it.
  static const TeamRow unknownTeam = {"Unknown team", "???"};
  // Tested before indexing, as an int16_t can also be negative: -3, 0 and 25 give the placeholder,
  // 1 and 24 reach the table.
  if (number < 1 || number > kTeamCount) return unknownTeam;
  return TeamTable[number];
}
