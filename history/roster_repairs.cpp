/*
 * Edits a pool's picks in place and has RebuildRosterFromPicks make the roster again from them.
 * Each repair first turns its words into numbers and names through helpers that return either the
 * value or the text of a refusal, so every refusal comes before the first write to the pool.
 * Renaming and moving a player share one routine, since both give a player a new name and team
 * pair and carry his picks along. Names, teams and totals needed for the change line are copied
 * before the writes, because the rebuild overwrites them. An outcome with neither refusal nor
 * changes means the pool was already as asked.
 */
#include "history/roster_repairs.h"

#include <algorithm>
#include <set>
#include <utility>
#include <variant>

#include "pool/given_names.h"
#include "pool/names.h"
#include "pool/player_lookup.h"
#include "pool/roster_from_picks.h"
#include "pool/teams.h"
#include "text/cp437.h"
#include "text/text.h"

namespace {

// The changes stay empty here too, so a caller must test the refusal before it takes an empty list
// for a pool that was already so.
RepairOutcome Refusal(std::string text) {
  RepairOutcome outcome;
  outcome.refusal = std::move(text);
  return outcome;
}

std::string TeamCode(int16_t team) { return std::string(LookupTeam(team).teamCode); }

// A stored name as the commands show it.
std::string Shown(std::string_view stored) { return Utf8FromCp437(stored); }

// "Ann Lee (TOR)"
std::string Label(std::string_view stored, int16_t team) {
  return Shown(stored) + " (" + TeamCode(team) + ")";
}

// The singular is for 1 and -1 alone: 0 gives "0 points".
std::string Points(int points) {
  return std::to_string(points) + (points == 1 || points == -1 ? " point" : " points");
}

std::string InPlayWord(bool inPlay) { return inPlay ? "in play" : "out of play"; }

ShortName AsShortName(std::string_view text) {
  ShortName name;
  name = text;
  return name;
}

// Why a name given cannot be stored as pucktally's field would take it typed; empty when
// it can.
std::string NameRefusal(std::string_view given) {
  if (given.empty()) return "a name cannot be empty";
  // A byte above 127 is refused whether char is signed or not: it is then either negative, so
  // below 32, or above 126. An accented letter typed in UTF-8 is therefore refused here.
  if (std::ranges::any_of(given, [](char c) { return c < 32 || c > 126; }))
    return "'" + std::string(given) +
           "' holds characters pucktally cannot store in a name (only 32 to 126)";
  // Only one-byte characters are left by now, so the size is the number of characters. The 30 in
  // the message is written out and has to follow kShortNameLength.
  if (given.size() > kShortNameLength)
    return "'" + std::string(given) + "' is longer than 30 characters";
  return {};
}

// A team word read, or the refusal of one that names none.
std::variant<int16_t, std::string> TeamGiven(std::string_view word) {
  // Callers tell the two results apart by type: a std::string in the variant is a refusal, an
  // int16_t the team's number.
  if (const std::optional<int16_t> team = TeamNamed(word)) return *team;
  return UnknownTeamRefusal(word);
}

// The person a word names: his number in the pool, or his name as a player's is found;
// refused when it names none or two people of one name.
std::variant<int16_t, std::string> PersonGiven(const PoolState& pool, std::string_view word) {
  // A number wins over a name. One that is 0 or beyond personCount is not refused here but falls
  // through and is tried as a name, so the refusal for 12 in a pool of 10 is the one for an
  // unknown person.
  if (const std::optional<int> number = WholeNumber(word, kMaxPersons);
      number && *number >= 1 && *number <= pool.personCount)
    return static_cast<int16_t>(*number);
  // The forms are tried in order and the first that matches anyone decides: one match is the
  // answer, several are refused with their numbers, and later forms are not looked at.
  for (const std::string& form : StoredFormsOf(word)) {
    std::vector<int16_t> found;
    for (int16_t person = 1; person <= pool.personCount; ++person)
      if (pool.persons[person].name.Text() == form) found.push_back(person);
    if (found.size() == 1) return found[0];
    if (found.size() > 1) {
      std::string numbers;
      for (int16_t person : found)
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(person);
      return "several people are named " + Shown(form) + " in this pool (" + numbers +
             "): give the number";
    }
  }
  return "no person '" + std::string(word) + "' in this pool";
}

// The name a new pick of that team stores: that of the player of the pool the name given
// stands for, or the name given as pucktally's field would take it; empty after a refusal.
std::string PickName(const PoolState& pool, std::string_view given, int16_t team,
                     std::string& refusal) {
  // Taking the name as the pool already stores it makes the new pick match that player's record,
  // so he isn't entered a second time under another spelling. If several are found, the first is
  // taken.
  if (const std::vector<int16_t> found = PlayersNamed(pool, given, team); !found.empty())
    return std::string(pool.players[found[0]].name.Text());
  refusal = NameRefusal(given);
  // The refusal is written only when no player was found, so callers pass in an empty string and
  // test it afterwards. The name is checked as given, before its case is changed.
  return refusal.empty() ? ProperCase(given) : std::string();
}

using Identity = std::pair<int16_t, std::string>;  // a player's team and name

// Players count from 1 but the vector from 0, so player n stands at n - 1. The names are copied,
// which lets a roster taken before a rebuild be compared with the one after it.
std::vector<Identity> RosterOf(const PoolState& pool) {
  std::vector<Identity> roster;
  for (int16_t number = 1; number <= pool.playerCount; ++number)
    roster.emplace_back(pool.players[number].team, pool.players[number].name.Text());
  return roster;
}

// The players a change of picks brought into the roster and those it took out of it:
// "; new in the roster: Ed Ray (EDM); gone from the roster: Bo Orr (TOR)".
std::string RosterMoves(const std::vector<Identity>& before, const PoolState& after) {
  // Players are compared by team and name, not by number, so one who merely gets another number in
  // the rebuild counts as neither new nor gone. The result is empty when nobody came or went, and
  // can be appended as it is.
  const std::vector<Identity> now = RosterOf(after);
  const std::set<Identity> had(before.begin(), before.end()), has(now.begin(), now.end());
  std::string joined, gone;
  for (int16_t number = 1; number <= after.playerCount; ++number) {
    const PlayerRecord& player = after.players[number];
    if (had.contains(now[number - 1])) continue;
    joined += (joined.empty() ? "" : ", ") + Label(player.name.Text(), player.team) +
              (player.active ? "" : ", out of play");
  }
  for (const auto& [team, name] : before)
    if (!has.contains({team, name})) gone += (gone.empty() ? "" : ", ") + Label(name, team);
  return (joined.empty() ? "" : "; new in the roster: " + joined) +
         (gone.empty() ? "" : "; gone from the roster: " + gone);
}

RosterRecord PlayerRecordOf(RosterRecord::Kind kind, std::string_view nameBefore,
                            int16_t teamBefore, std::string_view nameAfter, int16_t teamAfter) {
  RosterRecord record;
  record.kind = kind;
  record.nameBefore = nameBefore;
  record.teamBefore = teamBefore;
  record.nameAfter = nameAfter;
  record.teamAfter = teamAfter;
  return record;
}

// A number of 0 means the person is not in the pool on that side: an added person has 0 before, a
// removed one 0 after, and a renamed one the same number twice.
RosterRecord PersonRecordOf(int16_t numberBefore, int16_t numberAfter, std::string_view nameBefore,
                            std::string_view nameAfter) {
  RosterRecord record;
  record.kind = RosterRecord::Kind::Person;
  record.numberBefore = numberBefore;
  record.numberAfter = numberAfter;
  record.nameBefore = nameBefore;
  record.nameAfter = nameAfter;
  return record;
}

// The player of that number given the name and team, and every pick of him; onto a
// player already there only with `merge`. The change line is the rename's or the move's.
RepairOutcome Relabel(PoolState& pool, int16_t number, const std::string& newName, int16_t newTeam,
                      bool merge) {
  PlayerRecord& player = pool.players[number];
  const std::string oldName(player.name.Text());
  const int16_t oldTeam = player.team;
  // This must come before the search for an existing player: with nothing to change, the search
  // would find the player himself and the repair would be refused as a clash or merged with
  // itself.
  if (oldName == newName && oldTeam == newTeam) return {};
  const int16_t existing = FindPlayerForPick(pool, AsShortName(newName), newTeam);
  const std::string was = Label(oldName, oldTeam), becomes = Label(newName, newTeam);
  if (existing != 0 && !merge)
    return Refusal(becomes + " is already in this pool: --merge makes " + was + " one with him");
  // Three cases: merged, the state of the player already there holds; renamed within his team, he
  // keeps his own; moved, he takes that of the new team. A player out of play who moves to a team
  // in play gives the line "moved Ann Lee from TOR to EDM, now in play".
  const bool inPlay = existing != 0        ? pool.players[existing].active
                      : newTeam == oldTeam ? player.active
                                           : TeamInPlay(pool, newTeam);
  std::string line =
      oldName != newName
          ? "renamed " + was + " to " + Shown(newName)
          : "moved " + Shown(oldName) + " from " + TeamCode(oldTeam) + " to " + TeamCode(newTeam) +
                (inPlay == player.active ? ", still " : ", now ") + InPlayWord(inPlay);
  // Both points are read now, while the two records still stand as they were; after the rebuild
  // these numbers may belong to other players.
  if (existing != 0)
    line += ", merged: the counts of " + becomes + " stand (" +
            Points(pool.players[existing].points) + "), his own (" + Points(player.points) +
            ") are dropped";
  RepairOutcome outcome;
  outcome.changes.push_back(line);
  outcome.roster.push_back(
      PlayerRecordOf(existing != 0 ? RosterRecord::Kind::Merged : RosterRecord::Kind::Player,
                     oldName, oldTeam, newName, newTeam));
  // A pick holds a name and a team, not a player's number, so both must match: a player of the
  // same name on another team keeps his picks. The comparison uses the copies oldName and oldTeam,
  // which the writes don't touch.
  for (int16_t person = 1; person <= pool.personCount; ++person)
    for (int16_t pick = 1; pick <= pool.picksPerPerson; ++pick) {
      PersonRecord& record = pool.persons[person];
      if (record.picks[pick].Text() != oldName || record.pickTeams[pick] != oldTeam) continue;
      record.picks[pick] = newName;
      record.pickTeams[pick] = newTeam;
    }
  // Merged, he is no one's pick any longer and leaves the roster with his counts.
  if (existing == 0) {
    // The record changes together with the picks so that the rebuild meets him under his new name
    // and team and he keeps his counts. With only the picks changed, he would look like a newcomer
    // without any.
    player.name = newName;
    player.team = newTeam;
    player.active = inPlay;
  }
  // Players may be numbered anew from here on, so neither `player` nor `number` nor `existing` may
  // be used after this call.
  RebuildRosterFromPicks(pool);
  return outcome;
}

// The one player a PLAYER word and a --team word name, or the refusal.
std::variant<int16_t, std::string> PlayerGiven(const PoolState& pool, std::string_view player,
                                               const std::optional<std::string>& team) {
  // Without a team word this stays empty and the search covers all teams; a team word that can't
  // be read is refused, not ignored.
  std::optional<int16_t> teamNumber;
  if (team) {
    const auto read = TeamGiven(*team);
    if (const std::string* problem = std::get_if<std::string>(&read)) return *problem;
    teamNumber = std::get<int16_t>(read);
  }
  return OnePlayerNamed(pool, player, teamNumber);
}

// The pick of the person a replacement names, or the refusal.
std::variant<int16_t, std::string> PickGiven(const PoolState& pool, int16_t person,
                                             const PickReplacement& replacement,
                                             std::optional<int16_t> team) {
  const PersonRecord& record = pool.persons[person];
  const std::vector<std::string> forms = StoredFormsOf(replacement.player);
  const auto isThePlayer = [&](int16_t pick) {
    return std::ranges::find(forms, record.picks[pick].Text()) != forms.end() &&
           (!team || record.pickTeams[pick] == *team);
  };
  const std::string given =
      "'" + replacement.player + "'" + (team ? " on " + TeamCode(*team) : std::string());
  if (replacement.pick) {
    // The range is checked before the number is used as an index, since picks run from 1 to
    // picksPerPerson and the pool may have fewer than kMaxPicks.
    const std::optional<int> pick = WholeNumber(*replacement.pick, kMaxPicks);
    if (!pick || *pick < 1 || *pick > pool.picksPerPerson)
      return "--pick must be a number from 1 to " + std::to_string(pool.picksPerPerson) + ": '" +
             *replacement.pick + "'";
    // The number alone is not enough: the pick must also be of the player named, so a miscounted
    // --pick is refused with what that pick really holds instead of replacing someone else.
    if (!isThePlayer(static_cast<int16_t>(*pick)))
      return "pick " + std::to_string(*pick) + " of " + Shown(record.name.Text()) + " is " +
             Label(record.picks[*pick].Text(), record.pickTeams[*pick]) + ", not " + given;
    return static_cast<int16_t>(*pick);
  }
  // Without --pick, the first matching pick is taken if all the matches are of one team. Picks 3
  // and 7 of a name, both TOR, give 3; if 7 is EDM, the refusal lists "TOR, EDM". A team given
  // beforehand leaves at most one team in `seen`.
  for (const std::string& form : forms) {
    int16_t first = 0;
    std::string teams;
    std::set<int16_t> seen;
    for (int16_t pick = 1; pick <= pool.picksPerPerson; ++pick) {
      if (record.picks[pick].Text() != form || (team && record.pickTeams[pick] != *team)) continue;
      if (first == 0) first = pick;
      if (seen.insert(record.pickTeams[pick]).second)
        teams += (teams.empty() ? "" : ", ") + TeamCode(record.pickTeams[pick]);
    }
    if (seen.size() > 1)
      return Shown(record.name.Text()) + " picked " + Shown(form) + " of several teams (" + teams +
             "): say which with --team";
    if (first != 0) return first;
  }
  // Two different refusals: the player is nowhere in the pool, or he is in it but this person did
  // not pick him.
  if (PlayersNamed(pool, replacement.player, team).empty())
    return "no player " + given + " in this pool";
  return Shown(record.name.Text()) + " has no pick of " + given;
}

}  // namespace

RepairOutcome RenamePlayer(PoolState& pool, std::string_view player,
                           const std::optional<std::string>& team, std::string_view newName,
                           bool merge) {
  const auto found = PlayerGiven(pool, player, team);
  if (const std::string* problem = std::get_if<std::string>(&found)) return Refusal(*problem);
  if (std::string problem = NameRefusal(newName); !problem.empty())
    return Refusal(std::move(problem));
  const int16_t number = std::get<int16_t>(found);
  // The team passed is the one he already has, so Relabel treats this as a rename and leaves his
  // state of play alone unless he is merged.
  return Relabel(pool, number, ProperCase(newName), pool.players[number].team, merge);
}

RepairOutcome MovePlayer(PoolState& pool, std::string_view player,
                         const std::optional<std::string>& team, std::string_view toTeam,
                         bool merge) {
  const auto found = PlayerGiven(pool, player, team);
  if (const std::string* problem = std::get_if<std::string>(&found)) return Refusal(*problem);
  const auto to = TeamGiven(toTeam);
  if (const std::string* problem = std::get_if<std::string>(&to)) return Refusal(*problem);
  const int16_t number = std::get<int16_t>(found);
  // The stored name is passed on unchanged, without ProperCase, so Relabel sees equal names and
  // writes the line of a move.
  return Relabel(pool, number, std::string(pool.players[number].name.Text()), std::get<int16_t>(to),
                 merge);
}

RepairOutcome RenamePerson(PoolState& pool, std::string_view personWord, std::string_view newName) {
  const auto found = PersonGiven(pool, personWord);
  if (const std::string* problem = std::get_if<std::string>(&found)) return Refusal(*problem);
  if (std::string problem = NameRefusal(newName); !problem.empty())
    return Refusal(std::move(problem));
  const int16_t number = std::get<int16_t>(found);
  PersonRecord& person = pool.persons[number];
  const std::string name = ProperCase(newName), oldName(person.name.Text());
  // The loop below also passes over the person himself, so his own unchanged name has to be let
  // through here or it would be refused as taken.
  if (name == oldName) return {};
  for (int16_t other = 1; other <= pool.personCount; ++other)
    if (pool.persons[other].name.Text() == name)
      return Refusal("person " + std::to_string(other) + " is already named " + Shown(name));
  RepairOutcome outcome;
  outcome.changes.push_back("renamed person " + std::to_string(number) + " " + Shown(oldName) +
                            " to " + Shown(name));
  outcome.roster.push_back(PersonRecordOf(number, number, oldName, name));
  person.name = name;
  RebuildRosterFromPicks(pool);
  return outcome;
}

RepairOutcome ReplacePick(PoolState& pool, const PickReplacement& replacement) {
  const auto found = PersonGiven(pool, replacement.person);
  if (const std::string* problem = std::get_if<std::string>(&found)) return Refusal(*problem);
  std::optional<int16_t> team;
  if (replacement.team) {
    const auto read = TeamGiven(*replacement.team);
    if (const std::string* problem = std::get_if<std::string>(&read)) return Refusal(*problem);
    team = std::get<int16_t>(read);
  }
  const auto to = TeamGiven(replacement.newTeam);
  if (const std::string* problem = std::get_if<std::string>(&to)) return Refusal(*problem);
  const int16_t person = std::get<int16_t>(found), newTeam = std::get<int16_t>(to);
  // The optional team narrows which old pick is meant; newTeam belongs only to the player who
  // comes in.
  const auto chosen = PickGiven(pool, person, replacement, team);
  if (const std::string* problem = std::get_if<std::string>(&chosen)) return Refusal(*problem);
  const int16_t pick = std::get<int16_t>(chosen);
  std::string refusal;
  const std::string newName = PickName(pool, replacement.newPlayer, newTeam, refusal);
  if (!refusal.empty()) return Refusal(std::move(refusal));
  PersonRecord& record = pool.persons[person];
  const std::string oldName(record.picks[pick].Text());
  const int16_t oldTeam = record.pickTeams[pick];
  if (oldName == newName && oldTeam == newTeam) return {};
  const std::vector<Identity> before = RosterOf(pool);
  // The rebuild recomputes record.points, so the old total is kept for the line. If a player with
  // 5 points gives way to a newcomer with none, it reads "total 41 -> 36".
  const int16_t totalBefore = record.points;
  // Only this one pick changes. The old player stays in the roster while another pick still names
  // him; otherwise the rebuild drops him and RosterMoves lists him as gone.
  record.picks[pick] = newName;
  record.pickTeams[pick] = newTeam;
  RebuildRosterFromPicks(pool);
  RepairOutcome outcome;
  outcome.changes.push_back("replaced pick " + std::to_string(pick) + " of " +
                            Shown(record.name.Text()) + ": " + Label(oldName, oldTeam) + " with " +
                            Label(newName, newTeam) + "; total " + std::to_string(totalBefore) +
                            " -> " + std::to_string(record.points) + RosterMoves(before, pool));
  return outcome;
}

RepairOutcome AddPersonWithPicks(PoolState& pool, std::string_view name,
                                 const std::vector<std::string>& picks) {
  // People are stored from index 1 and the newcomer's index is personCount + 1, so a full pool
  // must be refused before anything is counted up.
  if (pool.personCount >= kMaxPersons)
    return Refusal("the pool has " + std::to_string(kMaxPersons) + " people, as many as it holds");
  if (std::string problem = NameRefusal(name); !problem.empty()) return Refusal(std::move(problem));
  if (std::cmp_not_equal(picks.size(), pool.picksPerPerson))
    return Refusal("every person of this pool has " + std::to_string(pool.picksPerPerson) +
                   (pool.picksPerPerson == 1 ? " pick" : " picks") + ": " +
                   std::to_string(picks.size()) + " given");
  // The newcomer is put together outside the pool, so a bad word in the last pick still leaves the
  // pool untouched.
  PersonRecord joining;
  joining.name = ProperCase(name);
  for (size_t i = 0; i < picks.size(); ++i) {
    const std::string_view word = picks[i];
    // The last colon splits, so a name may hold one itself: "A:B:TOR" is the player "A:B" on TOR.
    // The team is read first because PickName searches for the player on that team.
    const size_t colon = word.rfind(':');
    if (colon == std::string_view::npos) return Refusal("'" + picks[i] + "' is not PLAYER:TEAM");
    const auto team = TeamGiven(word.substr(colon + 1));
    if (const std::string* problem = std::get_if<std::string>(&team)) return Refusal(*problem);
    std::string refusal;
    const std::string player =
        PickName(pool, word.substr(0, colon), std::get<int16_t>(team), refusal);
    if (!refusal.empty()) return Refusal(std::move(refusal));
    // Words count from 0 and picks from 1: the third word, i = 2, becomes pick 3.
    const int pick = static_cast<int>(i) + 1;
    joining.picks[pick] = player;
    joining.pickTeams[pick] = std::get<int16_t>(team);
  }
  const std::vector<Identity> before = RosterOf(pool);
  const int16_t number = ++pool.personCount;
  pool.persons[number] = joining;
  RebuildRosterFromPicks(pool);
  // Read back from the pool after the rebuild, since `joining` never gets the total worked out
  // from the picks.
  const PersonRecord& added = pool.persons[number];
  std::string line = "added person " + std::to_string(number) + " " + Shown(added.name.Text()) +
                     ", total " + std::to_string(added.points) + ":";
  for (int16_t pick = 1; pick <= pool.picksPerPerson; ++pick)
    line += std::string(pick == 1 ? " " : ", ") +
            Label(added.picks[pick].Text(), added.pickTeams[pick]);
  RepairOutcome outcome;
  outcome.changes.push_back(line + RosterMoves(before, pool));
  outcome.roster.push_back(PersonRecordOf(0, number, "", added.name.Text()));
  return outcome;
}

RepairOutcome RemovePerson(PoolState& pool, std::string_view personWord) {
  const auto found = PersonGiven(pool, personWord);
  if (const std::string* problem = std::get_if<std::string>(&found)) return Refusal(*problem);
  const int16_t number = std::get<int16_t>(found);
  // Copied because the shift below puts the next person into this slot.
  const std::string name(pool.persons[number].name.Text());
  if (pool.personCount == 1)
    return Refusal(Shown(name) + " is the only person of this pool: one must stay");
  const int16_t total = pool.persons[number].points;
  const std::vector<Identity> before = RosterOf(pool);
  // With 5 people and number 2 leaving, 3, 4 and 5 move to 2, 3 and 4. If the last person leaves,
  // the loop does nothing.
  for (int16_t person = number; person < pool.personCount; ++person)
    pool.persons[person] = pool.persons[person + 1];
  // The index is the old count, so the slot left over at the end, 5 in that example, is emptied,
  // and the count then falls to 4.
  pool.persons[pool.personCount--] = PersonRecord{};
  // Players whom only the removed person had picked now leave the roster, and the line names them
  // through RosterMoves.
  RebuildRosterFromPicks(pool);
  RepairOutcome outcome;
  outcome.changes.push_back("removed person " + std::to_string(number) + " " + Shown(name) +
                            ", total " + std::to_string(total) + RosterMoves(before, pool));
  outcome.roster.push_back(PersonRecordOf(number, 0, name, ""));
  return outcome;
}
