/*
 * Compares two pools of a season and words the difference as one line. ChangesBetween pairs
 * players by number and fills a PoolChanges; ChangeSummary works from that alone, without the
 * pools. Growth and lowering are summed apart, so they never cancel out.
 */
#include "history/pool_changes.h"

#include <set>

#include "pool/season_roster.h"

namespace {

std::string Counted(long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

PoolChanges ChangesBetween(const PoolState& before, const PoolState& after) {
  PoolChanges changes;
  // The loop indexes both pools by the later one's player count, which makes sense just for equal
  // rosters.
  if (!SameSeason(before, after)) {
    changes.comparable = false;
    return changes;
  }
  // Sets name a team once however many of its players switched, and yield the teams in ascending
  // order.
  std::set<int16_t> eliminated, putBack;
  for (int16_t number = 1; number <= after.playerCount; ++number) {
    const PlayerRecord& was = before.players[number];
    const PlayerRecord& is = after.players[number];
    PlayerChange change{number, {}, is.points - was.points};
    bool changed = change.points != 0;
    for (StatCategory category : kDisplayOrder) {
      // Goals going from 5 to 7 and assists from 3 to 2 give 2 events added and 1 taken away.
      const int delta = is.stats[category] - was.stats[category];
      change.counts[category] = delta;
      (delta > 0 ? changes.eventsAdded : changes.eventsTakenAway) += delta > 0 ? delta : -delta;
      changed = changed || delta != 0;
    }
    if (changed) changes.players.push_back(change);
    if (was.active && !is.active) eliminated.insert(is.team);
    if (!was.active && is.active) putBack.insert(is.team);
  }
  changes.teamsEliminated.assign(eliminated.begin(), eliminated.end());
  changes.teamsPutBack.assign(putBack.begin(), putBack.end());
  changes.people = MovementSince(before, after);
  for (int16_t person = 1; person <= after.personCount; ++person)
    if (changes.people[person].Gained() != 0) ++changes.totalsChanged;
  return changes;
}

// Parts that are zero are left out, so a team going out with no count altered reads "1 team
// eliminated", provided no total moved.
std::string ChangeSummary(const PoolChanges& changes) {
  if (!changes.comparable) return "another pool";
  std::vector<std::string> parts;
  if (!changes.players.empty())
    parts.push_back(Counted(static_cast<long>(changes.players.size()), "player", "players"));
  if (changes.eventsAdded != 0) parts.push_back(Counted(changes.eventsAdded, "event", "events"));
  if (changes.eventsTakenAway != 0)
    parts.push_back(Counted(changes.eventsTakenAway, "event", "events") + " taken away");
  if (!changes.teamsEliminated.empty())
    parts.push_back(Counted(static_cast<long>(changes.teamsEliminated.size()), "team", "teams") +
                    " eliminated");
  if (!changes.teamsPutBack.empty())
    parts.push_back(Counted(static_cast<long>(changes.teamsPutBack.size()), "team", "teams") +
                    " put back");
  if (changes.totalsChanged != 0) parts.push_back("totals changed");
  if (parts.empty()) return "no change";
  std::string summary = parts[0];
  for (size_t i = 1; i < parts.size(); ++i) summary += ", " + parts[i];
  return summary;
}
