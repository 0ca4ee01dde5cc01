#include "history/pool_changes.h"

#include <algorithm>
#include <map>
#include <set>

#include "pool/season_roster.h"
#include "pool/teams.h"
#include "text/cp437.h"

namespace {

std::string Counted(long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

using PlayerNumbers = OneBased<int16_t, kMaxPlayers>;

// The number in `before` of each player of `after`, 0 for one who joined the roster since.
// Without a repair of a player the rosters mostly hold the same players in the same
// places, and are compared number by number.
PlayerNumbers PlayersFollowed(const PoolState& before, const PoolState& after,
                              const RosterMapping& mapping) {
  PlayerNumbers followed{};
  bool inPlace = mapping.TouchesNoPlayer() && before.playerCount == after.playerCount;
  for (int16_t number = 1; inPlace && number <= after.playerCount; ++number)
    inPlace = before.players[number].name == after.players[number].name &&
              before.players[number].team == after.players[number].team;
  if (inPlace) {
    for (int16_t number = 1; number <= after.playerCount; ++number) followed[number] = number;
    return followed;
  }
  std::map<PlayerKey, int16_t> earlier;
  for (int16_t number = 1; number <= before.playerCount; ++number)
    earlier.try_emplace(KeyOf(before.players[number]), number);
  for (int16_t number = 1; number <= after.playerCount; ++number)
    if (const std::optional<PlayerKey> key = mapping.PlayerBefore(KeyOf(after.players[number])))
      if (const auto found = earlier.find(*key); found != earlier.end())
        followed[number] = found->second;
  return followed;
}

// The player of the later pool of that key; 0 when none.
int16_t PlayerNumbered(const PoolState& pool, const PlayerKey& key) {
  for (int16_t number = 1; number <= pool.playerCount; ++number)
    if (KeyOf(pool.players[number]) == key) return number;
  return 0;
}

void ComparePlayers(const PoolState& before, const PoolState& after, const RosterMapping& mapping,
                    PoolChanges& changes) {
  const PlayerNumbers followed = PlayersFollowed(before, after, mapping);
  std::vector<bool> stayed(static_cast<size_t>(before.playerCount) + 1, false);
  std::set<int16_t> eliminated, putBack;
  for (int16_t number = 1; number <= after.playerCount; ++number) {
    const PlayerRecord& is = after.players[number];
    if (followed[number] == 0) {
      changes.playersJoined.push_back(number);
      continue;
    }
    stayed[static_cast<size_t>(followed[number])] = true;
    const PlayerRecord& was = before.players[followed[number]];
    PlayerChange change{number, {}, is.points - was.points};
    bool changed = change.points != 0;
    for (StatCategory category : kDisplayOrder) {
      const int delta = is.stats[category] - was.stats[category];
      change.counts[category] = delta;
      (delta > 0 ? changes.eventsAdded : changes.eventsTakenAway) += delta > 0 ? delta : -delta;
      changed = changed || delta != 0;
    }
    if (changed) changes.players.push_back(change);
    if (was.team != is.team) continue;
    if (was.active && !is.active) eliminated.insert(is.team);
    if (!was.active && is.active) putBack.insert(is.team);
  }
  for (int16_t number = 1; number <= before.playerCount; ++number) {
    if (stayed[static_cast<size_t>(number)]) continue;
    const PlayerFate fate = mapping.PlayerAfter(KeyOf(before.players[number]));
    changes.playersLeft.push_back(
        {number, fate.merged && fate.key ? PlayerNumbered(after, *fate.key) : int16_t{0}});
  }
  changes.teamsEliminated.assign(eliminated.begin(), eliminated.end());
  changes.teamsPutBack.assign(putBack.begin(), putBack.end());
}

// Whether the earlier pick, through the repairs, is the later one.
bool SamePick(const PersonRecord& was, const PersonRecord& is, int pick,
              const RosterMapping& mapping) {
  if (mapping.TouchesNoPlayer())
    return was.picks[pick] == is.picks[pick] && was.pickTeams[pick] == is.pickTeams[pick];
  return mapping.PlayerAfter(PickKey(was, pick)).key == PickKey(is, pick);
}

void ComparePeople(const PoolState& before, const PoolState& after, const RosterMapping& mapping,
                   PoolChanges& changes) {
  changes.people = MovementSince(before, after, mapping);
  changes.peopleLeft = PeopleLeftSince(before, after, mapping);
  for (int16_t person = 1; person <= after.personCount; ++person) {
    if (changes.people[person].joined) continue;
    if (changes.people[person].Gained() != 0) ++changes.totalsChanged;
    const PersonRecord& was = before.persons[PersonFollowed(before, after, mapping, person)];
    for (int pick = 1; pick <= after.picksPerPerson; ++pick)
      changes.picksReplaced += !SamePick(was, after.persons[person], pick, mapping);
  }
}

std::string Label(std::string_view name, int16_t team) {
  return Utf8FromCp437(name) + " (" + std::string(LookupTeam(team).teamCode) + ")";
}

std::string PersonLabel(std::string_view name, int16_t number) {
  return "person " + std::to_string(number) + " " + Utf8FromCp437(name);
}

// The repairs counted: "1 player renamed", "2 people added".
std::vector<std::string> RecordCounts(std::span<const RosterRecord> records) {
  struct Count {
    const char *one, *many;
    bool (*counts)(const RosterRecord&);
  };
  using K = RosterRecord::Kind;
  static constexpr Count kCounts[] = {
      {"player renamed", "players renamed",
       [](const RosterRecord& r) { return r.kind == K::Player && r.nameBefore != r.nameAfter; }},
      {"player moved", "players moved",
       [](const RosterRecord& r) { return r.kind == K::Player && r.teamBefore != r.teamAfter; }},
      {"player merged", "players merged",
       [](const RosterRecord& r) { return r.kind == K::Merged; }},
      {"person renamed", "people renamed",
       [](const RosterRecord& r) {
         return r.kind == K::Person && r.numberBefore != 0 && r.numberBefore == r.numberAfter;
       }},
      {"person added", "people added",
       [](const RosterRecord& r) {
         return r.kind == K::Person && r.numberBefore == 0 && r.numberAfter != 0;
       }},
      {"person removed", "people removed",
       [](const RosterRecord& r) {
         return r.kind == K::Person && r.numberBefore != 0 && r.numberAfter == 0;
       }},
  };
  std::vector<std::string> parts;
  for (const Count& count : kCounts)
    if (const long n = std::count_if(records.begin(), records.end(), count.counts); n != 0)
      parts.push_back(Counted(n, count.one, count.many));
  return parts;
}

}  // namespace

PoolChanges ChangesBetween(const PoolState& before, const PoolState& after,
                           const RosterMapping& mapping) {
  PoolChanges changes;
  if (!OfTheSeason(before, after)) {
    changes.comparable = false;
    return changes;
  }
  ComparePlayers(before, after, mapping, changes);
  ComparePeople(before, after, mapping, changes);
  return changes;
}

std::string ChangeSummary(const PoolChanges& changes, std::span<const RosterRecord> records) {
  if (!changes.comparable) return "another pool";
  std::vector<std::string> parts = RecordCounts(records);
  if (changes.picksReplaced != 0)
    parts.push_back(Counted(changes.picksReplaced, "pick", "picks") + " replaced");
  if (!changes.playersJoined.empty())
    parts.push_back(Counted(static_cast<long>(changes.playersJoined.size()), "player", "players") +
                    " joined");
  // A merged player is counted among the repairs.
  if (const long left = std::count_if(changes.playersLeft.begin(), changes.playersLeft.end(),
                                      [](const PlayerLeft& p) { return p.mergedInto == 0; }))
    parts.push_back(Counted(left, "player", "players") + " left");
  // People join and leave by repairs the records count, unless the history missed one.
  long joined = 0;
  for (int16_t person = 1; person <= kMaxPersons; ++person) joined += changes.people[person].joined;
  const auto recorded = [&](bool added) {
    return std::count_if(records.begin(), records.end(), [&](const RosterRecord& r) {
      return r.kind == RosterRecord::Kind::Person && (added ? r.numberBefore : r.numberAfter) == 0;
    });
  };
  if (const long untold = joined - recorded(true); untold > 0)
    parts.push_back(Counted(untold, "person", "people") + " joined");
  if (const long untold = static_cast<long>(changes.peopleLeft.size()) - recorded(false);
      untold > 0)
    parts.push_back(Counted(untold, "person", "people") + " left");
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

namespace {

// A repair's words but for the mark of a merge.
std::string RecordWordsUnmarked(const RosterRecord& record) {
  if (record.kind == RosterRecord::Kind::Person) {
    if (record.numberBefore == 0)
      return "added " + PersonLabel(record.nameAfter, record.numberAfter);
    if (record.numberAfter == 0)
      return "removed " + PersonLabel(record.nameBefore, record.numberBefore);
    return "renamed " + PersonLabel(record.nameBefore, record.numberBefore) + " to " +
           Utf8FromCp437(record.nameAfter);
  }
  const std::string from(LookupTeam(record.teamBefore).teamCode),
      to(LookupTeam(record.teamAfter).teamCode);
  if (record.nameBefore == record.nameAfter)
    return "moved " + Utf8FromCp437(record.nameBefore) + " from " + from + " to " + to;
  return "renamed " + Label(record.nameBefore, record.teamBefore) + " to " +
         Utf8FromCp437(record.nameAfter) + (from != to ? ", moved to " + to : "");
}

}  // namespace

std::string RosterRecordWords(const RosterRecord& record) {
  const std::string words = RecordWordsUnmarked(record);
  return record.kind == RosterRecord::Kind::Merged ? words + ", merged" : words;
}

bool ChangeTells(std::string_view change, const RosterRecord& record) {
  return change.starts_with(RecordWordsUnmarked(record));
}
