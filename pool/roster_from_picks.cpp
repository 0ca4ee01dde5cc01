/*
 * Derives the roster from the picks: the old players are indexed by team and name, the picks are
 * walked person by person to collect each distinct pair once, and the sorted result is written
 * over the old roster. The pool's players stay untouched until that last step, since TeamInPlay
 * judges a newcomer by the old ones.
 */
#include "pool/roster_from_picks.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pool/player_lookup.h"

bool TeamInPlay(const PoolState& pool, int16_t team) {
  bool anyOfTheTeam = false;
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    const PlayerRecord& player = pool.players[number];
    if (player.team != team) continue;
    if (player.active) return true;
    anyOfTheTeam = true;
  }
  return !anyOfTheTeam;
}

void RebuildRosterFromPicks(PoolState& pool) {
  // Of equal players the first in roster order is the one a pick finds.
  std::map<std::pair<int16_t, std::string>, PlayerRecord> kept;
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    const PlayerRecord& player = pool.players[number];
    kept.try_emplace({player.team, std::string(player.name.Text())}, player);
  }
  std::vector<PlayerRecord> roster;
  std::set<std::pair<int16_t, std::string>> collected;
  for (int16_t person = 1; person <= pool.personCount; ++person) {
    const PersonRecord& record = pool.persons[person];
    for (int16_t pick = 1; pick <= pool.picksPerPerson; ++pick) {
      const std::pair<int16_t, std::string> key{record.pickTeams[pick],
                                                std::string(record.picks[pick].Text())};
      if (!collected.insert(key).second) continue;
      if (const auto found = kept.find(key); found != kept.end()) {
        roster.push_back(found->second);
        continue;
      }
      PlayerRecord joined;
      joined.name = record.picks[pick];
      joined.team = key.first;
      joined.active = TeamInPlay(pool, joined.team);
      roster.push_back(joined);
    }
  }
  // The sort compares teams alone, so it must be stable to keep the order of first appearance
  // within a team.
  std::stable_sort(roster.begin(), roster.end(),
                   [](const PlayerRecord& a, const PlayerRecord& b) { return a.team < b.team; });
  const int16_t before = pool.playerCount;
  pool.playerCount = static_cast<int16_t>(roster.size());
  // Running to the larger count also empties the slots a shorter roster leaves: from 12 players to
  // 10, slots 11 and 12 are reset. At most 30 times 20 picks give 600 players, which just fills
  // the array.
  for (int16_t number = 1; number <= std::max(before, pool.playerCount); ++number)
    pool.players[number] = number <= pool.playerCount ? roster[number - 1] : PlayerRecord{};
  ComputePersonTotals(pool);
}
