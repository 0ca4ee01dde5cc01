#pragma once
// What changed from one pool of a season to a later one. Players are followed by name and
// team, people by number, through the repairs of the roster made between the two
// (pool/roster_mapping.h); without a repair, everyone is who he was.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pool/person_movement.h"
// PlayerLabel, which the repairs name a player by.
#include "pool/pool_lines.h"
#include "pool/pool_state.h"
#include "pool/roster_mapping.h"
#include "pool/roster_record.h"

struct PlayerChange {
  int16_t player = 0;       // in the later pool
  PerCategory<int> counts;  // after less before
  int points = 0;           // after less before
};

// A player of the earlier roster whom the later one no longer holds.
struct PlayerLeft {
  int16_t player = 0;  // in the earlier pool
  // The player of the later pool he became one with, who kept his own counts, so that his
  // were dropped; 0 when he left because no pick names him any longer.
  int16_t mergedInto = 0;
};

struct PoolChanges {
  // False when the two are not pools of one season (pool/season_roster.h's OfTheSeason):
  // nothing else is then compared.
  bool comparable = true;
  std::vector<PlayerChange> players;  // of those followed, in the later roster's order
  // Of the later pool, whom no one of the earlier became: the player of a new pick, or one
  // an undo of his merge brings back with his counts; in the later roster's order.
  std::vector<int16_t> playersJoined;
  std::vector<PlayerLeft> playersLeft;  // in the earlier roster's order
  // The picks of the people followed that name another player than the one the earlier
  // pick became.
  int picksReplaced = 0;
  long eventsAdded = 0;      // the counts of players followed that grew, summed
  long eventsTakenAway = 0;  // the counts that were lowered, summed
  // Of the players followed who stayed on their team: one moved to an eliminated team was
  // not eliminated.
  std::vector<int16_t> teamsEliminated, teamsPutBack;  // in team order
  int totalsChanged = 0;                               // of the people followed
  OneBased<PersonMovement, kMaxPersons> people;        // 1 to the later personCount
  std::vector<int16_t> peopleLeft;                     // in the earlier pool
};

PoolChanges ChangesBetween(const PoolState& before, const PoolState& after,
                           const RosterMapping& mapping = {});

// The one line the list shows for the changes and the repairs of the roster that made
// them: "1 player renamed, 1 person added, 3 players, 7 events, 1 team eliminated, totals
// changed", or "no change".
std::string ChangeSummary(const PoolChanges& changes, std::span<const RosterRecord> records = {});

// A repair of the roster in words: "renamed Leon Draisatl (EDM) to Leon Draisaitl, merged",
// "moved Ann Lee from TOR to BOS", "renamed person 3 Al Smyth to Al Smith", "added person 9
// Zoe Hart", "removed person 4 Bob Orr".
std::string RosterRecordWords(const RosterRecord& record);
// Whether a change line of a note already tells the repair: the repairs' own lines begin
// with its words (the mark of a merge aside) and go on with what the record does not keep,
// such as the counts a merge dropped.
bool ChangeTells(std::string_view change, const RosterRecord& record);
