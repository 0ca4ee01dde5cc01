// The repairs of the people and the roster, each run as its command line on a real pool
// folder and checked against a model of the picks that knows nothing of how the command
// makes the roster again: the pool the program's own load reads back is the model's, the
// generation kept notes what became of each player and person, and undo gives the earlier
// files back byte for byte. A refusal or a dry run leaves every file as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/complaint.h"
#include "history/command_line.h"
#include "history/repairs.h"
#include "history/run_history.h"
#include "pool/player_lookup.h"
#include "pool/pool_state.h"
#include "season/generations.h"
#include "store/file_ops.h"
#include "store/pool_files.h"
#include "tests/store/pool_test_support.h"
#include "tests/support/case_name.h"
#include "tests/support/pool_builder.h"

namespace {

// The table's command lines give teams by code or by number: --team=12 is kBos, --to 3 is kChi,
// and leon draisatl:6 is of kEdm. RosterOf lists teams by these numbers, so they also set the
// order of the roster.
constexpr int16_t kTor = 1, kChi = 3, kEdm = 6, kBos = 12, kTam = 24;

using Identity = std::pair<std::string, int16_t>;  // a player's name and team

// The defaults are what a player new to the pool has: no counts, in play, no points. The cases
// that bring in a new player rely on them when they assign {}.
struct ModelPlayer {
  PerCategory<int16_t> stats;
  bool active = true;
  int16_t points = 0;
};

// A pool as its people's picks and what each player has.
struct Model {
  // In the order of the person numbers, person n at index n - 1. A map by name would lose one of
  // the two Anns.
  std::vector<std::pair<std::string, std::vector<Identity>>> persons;
  // May hold players nobody picks any more. RosterOf goes by the picks, so such leftovers never
  // reach the expected roster.
  std::map<Identity, ModelPlayer> players;

  // Every pick of one player is now a pick of another.
  void Repick(const Identity& from, const Identity& to) {
    // Name and team must both match exactly, so a change to Boston's Bo Orr leaves the picks of
    // Toronto's alone.
    for (auto& [name, picks] : persons) std::ranges::replace(picks, from, to);
  }
  // A player known by another name or team from now on, with what he has.
  void Carry(const Identity& from, const Identity& to) {
    // An entry already under the new identity is overwritten with the old one's counts. That is
    // wrong for a merge, where the counts of the player already there stand, so the merge cases
    // call Repick alone. A misspelt identity in a case throws from at() instead of making an empty
    // player.
    players[to] = players.at(from);
    Repick(from, to);
  }
};

// Reads the pool by its own numbering, which starts at 1 for players, people and picks alike. Two
// players with the same name and team would fall into one entry; the start pools have none.
Model ModelOf(const PoolState& pool) {
  Model model;
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    const PlayerRecord& player = pool.players[number];
    model.players[{std::string(player.name.Text()), player.team}] = {player.stats, player.active,
                                                                     player.points};
  }
  for (int16_t person = 1; person <= pool.personCount; ++person) {
    std::vector<Identity> picks;
    for (int16_t pick = 1; pick <= pool.picksPerPerson; ++pick)
      picks.emplace_back(pool.persons[person].picks[pick].Text(),
                         pool.persons[person].pickTeams[pick]);
    model.persons.emplace_back(pool.persons[person].name.Text(), picks);
  }
  return model;
}

// The roster setup makes of the model's picks: team by team, the players of one team in
// the order the picks first name them.
std::vector<Identity> RosterOf(const Model& model) {
  // For StartPool this gives Bo Orr of Toronto, Leon Draisaitl, Leon Draisatl, Bo Orr of Boston
  // and Di Tam, the order in which StartPool adds them. Draisaitl comes before Draisatl because
  // person 1 picks him and the other is first named by person 2. A player picked several times is
  // listed once, at his first pick.
  std::vector<Identity> roster;
  for (int16_t team = 1; team <= kTeamCount; ++team)
    for (const auto& [name, picks] : model.persons)
      for (const Identity& pick : picks)
        if (pick.second == team && std::ranges::find(roster, pick) == roster.end())
          roster.push_back(pick);
  return roster;
}

// Compares what was loaded with the model, slot by slot. Rules and picks per person have no place
// in the model, since no repair here changes them; they are held against the start pool instead.
void ExpectPoolOfModel(const PoolState& pool, const Model& model, const PoolState& start) {
  EXPECT_TRUE(pool.rules == start.rules);
  EXPECT_EQ(pool.picksPerPerson, start.picksPerPerson);
  // The people are indexed by number below, so a wrong count has to stop this helper first. ASSERT
  // returns from the helper alone; the test that called it goes on.
  ASSERT_EQ(static_cast<size_t>(pool.personCount), model.persons.size());
  for (int16_t person = 1; person <= pool.personCount; ++person) {
    const auto& [name, picks] = model.persons[person - 1];
    SCOPED_TRACE(name);
    const PersonRecord& record = pool.persons[person];
    EXPECT_EQ(record.name.Text(), name);
    int total = 0;
    for (int16_t pick = 1; pick <= pool.picksPerPerson; ++pick) {
      EXPECT_EQ(Identity(record.picks[pick].Text(), record.pickTeams[pick]), picks[pick - 1]);
      // The total is added up again from the picks, so a player picked twice counts twice: person
      // 3 of the start pool has 4 + 4 + 20 = 28. at() throws for a pick without an entry in
      // players, so a case that adds a pick of a new player must add the player as well.
      total += model.players.at(picks[pick - 1]).points;
    }
    EXPECT_EQ(record.points, total);
  }
  // Slots past the last person must be as new. When person 2 of three is removed, person 3 moves
  // up, and nothing of him may stay behind in slot 3.
  for (int person = pool.personCount + 1; person <= kMaxPersons; ++person)
    EXPECT_TRUE(pool.persons[person] == PersonRecord{}) << "person slot " << person;
  const std::vector<Identity> roster = RosterOf(model);
  // As with the people, the size is settled before roster[number - 1] is read.
  ASSERT_EQ(static_cast<size_t>(pool.playerCount), roster.size());
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    const PlayerRecord& player = pool.players[number];
    const Identity& expected = roster[number - 1];
    SCOPED_TRACE(expected.first + " of " + std::to_string(expected.second));
    // A player must stand at his expected number, not merely somewhere in the roster.
    EXPECT_EQ(Identity(player.name.Text(), player.team), expected);
    const ModelPlayer& has = model.players.at(expected);
    EXPECT_TRUE(player.stats == has.stats);
    EXPECT_EQ(player.active, has.active);
    EXPECT_EQ(player.points, has.points);
  }
  // A repair can shorten the roster: with Cy gone nobody picks Leon Draisatl, four players are
  // left, and slot 5 must be blank again.
  for (int number = pool.playerCount + 1; number <= kMaxPlayers; ++number)
    EXPECT_TRUE(pool.players[number] == PlayerRecord{}) << "player slot " << number;
}

// Goals 2 points, assists 1. Leon Draisatl is the misspelling beside Leon Draisaitl; Bo
// Orr plays for Toronto and, another player, for Boston, which is eliminated; Chicago has
// no player. Two people are named Ann.
PoolState StartPool() {
  // The totals come to 33 for the first Ann (3 + 20 + 10), 11 for Cy (4 + 4 + 3) and 28 for the
  // second Ann (4 + 4 + 20). The expected lines of the cases quote these numbers, so a change to
  // the tables below means working those lines out again.
  PoolState pool;
  GivePoints(pool, StatCategory::Goals, 2);
  GivePoints(pool, StatCategory::Assists, 1);
  const struct {
    const char* name;
    int16_t team, goals, assists;
    bool active;
  } players[] = {{"Bo Orr", kTor, 1, 1, true},
                 {"Leon Draisaitl", kEdm, 10, 0, true},
                 {"Leon Draisatl", kEdm, 2, 0, true},
                 {"Bo Orr", kBos, 5, 0, false},
                 {"Di Tam", kTam, 0, 4, true}};
  // The picks further down name the players by their place in this table, counted from 1. The
  // table goes team by team, in the order RosterOf gives, so the start pool is numbered as a
  // repaired one would be.
  for (const auto& [name, team, goals, assists, active] : players) {
    PlayerRecord& player = pool.players[AddPlayer(pool, name, team)];
    player.stats[StatCategory::Goals] = goals;
    player.stats[StatCategory::Assists] = assists;
    player.active = active;
    // Written out by hand, so it has to agree with the 2 and 1 points given to the categories
    // above.
    player.points = static_cast<int16_t>(2 * goals + assists);
  }
  const struct {
    const char* name;
    int picks[3];
  } people[] = {{"Ann", {1, 2, 4}}, {"Cy", {3, 5, 1}}, {"Ann", {5, 5, 2}}};
  for (const auto& [name, picks] : people) {
    const int person = AddPerson(pool, name);
    for (int player : picks) AddPickOf(pool, person, player);
  }
  // Has to come after the picks and the players' points, from which the totals are made.
  ComputePersonTotals(pool);
  return pool;
}

// Fills the pool to its limit with P4 to P30, so that one more person must be refused. The
// newcomers all pick player 1 three times, which adds no player to the roster.
PoolState ThirtyPeople() {
  PoolState pool = StartPool();
  while (pool.personCount < kMaxPersons) {
    const int person = AddPerson(pool, "P" + std::to_string(pool.personCount + 1));
    for (int pick = 1; pick <= 3; ++pick) AddPickOf(pool, person, 1);
  }
  ComputePersonTotals(pool);
  return pool;
}

// One person with one pick, for the refusal to remove the last person.
PoolState OnePerson() {
  PoolState pool;
  GivePoints(pool, StatCategory::Goals, 2);
  const int person = AddPerson(pool, "Ann");
  AddPickOf(pool, person, AddPlayer(pool, "Bo Orr", kTor));
  return pool;
}

// The person numbers stay at their defaults. The test compares whole records, so the kept note
// must have nothing in them either.
RosterRecord PlayerNoted(RosterRecord::Kind kind, std::string nameBefore, int16_t teamBefore,
                         std::string nameAfter, int16_t teamAfter) {
  RosterRecord record;
  record.kind = kind;
  record.nameBefore = std::move(nameBefore);
  record.teamBefore = teamBefore;
  record.nameAfter = std::move(nameAfter);
  record.teamAfter = teamAfter;
  return record;
}

// Number 0 with an empty name stands for the side on which the person does not exist: 0 to 4 is
// Zed added, 2 to 0 is Cy removed.
RosterRecord PersonNoted(int16_t numberBefore, int16_t numberAfter, std::string nameBefore,
                         std::string nameAfter) {
  RosterRecord record;
  record.kind = RosterRecord::Kind::Person;
  record.numberBefore = numberBefore;
  record.numberAfter = numberAfter;
  record.nameBefore = std::move(nameBefore);
  record.nameAfter = std::move(nameAfter);
  return record;
}

using K = RosterRecord::Kind;

// Saved and DryRun both exit with kHistoryDone; what tells them apart is whether a generation is
// kept. Refused exits with kHistoryBadWords and speaks on standard error alone.
enum class Ends { Saved, DryRun, Refused };

// One command line and what must come of it. For a saved repair the lines in said are checked
// twice, as the start of the standard output and as the changes in the generation's note.
struct RepairCase {
  const char* what;
  std::vector<std::string_view> line;  // after -C DIRECTORY
  Ends ends;
  std::vector<std::string> said;  // the changes; the refusal's one line
  // Required when ends is Saved, as the test then calls it without looking for null. The other
  // cases do not reach that call and leave it out.
  void (*expect)(Model&) = nullptr;
  // Stays empty for the replace cases: a changed pick leaves no record in the note, even when it
  // brings a player into the roster or takes one out.
  std::vector<RosterRecord> noted = {};
  PoolState (*start)() = StartPool;
};

// Shared by the merge that is saved and the one only tried, so a dry run has to announce exactly
// what the real run does. It must stay above kCases, which copies it while the globals of this
// file are initialized from top to bottom.
const std::string kMerge =
    "renamed Leon Draisatl (EDM) to Leon Draisaitl, merged: the counts of Leon Draisaitl (EDM) "
    "stand (20 points), his own (4 points) are dropped";

// Many words are typed in another case than the pool's, such as BO ORR or leon draisatl, while the
// expected lines carry the stored spelling. New names typed in small letters come out with
// capitals: bobby orr is kept as Bobby Orr.
const RepairCase kCases[] = {
    {.what = "a misspelt player merged into the right spelling",
     .line = {"rename-player", "leon draisatl", "--merge", "Leon Draisaitl"},
     .ends = Ends::Saved,
     .said = {kMerge},
     .expect =
         [](Model& m) {
           // The misspelt player's 4 points are dropped, not added, so Leon Draisaitl stays at 20.
           // Cy's total goes from 11 to 20 + 4 + 3 = 27.
           m.Repick({"Leon Draisatl", kEdm}, {"Leon Draisaitl", kEdm});
         },
     .noted = {PlayerNoted(K::Merged, "Leon Draisatl", kEdm, "Leon Draisaitl", kEdm)}},
    {.what = "a rename onto a player there refused without merge",
     .line = {"rename-player", "Leon Draisatl", "leon draisaitl"},
     .ends = Ends::Refused,
     .said = {"Leon Draisaitl (EDM) is already in this pool: --merge makes Leon Draisatl (EDM) "
              "one with him"}},
    {.what = "a player renamed",
     .line = {"rename-player", "BO ORR", "--team", "bos", "bobby orr"},
     .ends = Ends::Saved,
     .said = {"renamed Bo Orr (BOS) to Bobby Orr"},
     .expect =
         [](Model& m) {
           // Only Boston's Bo Orr takes the new name; he keeps his 10 points and stays out of
           // play.
           m.Carry({"Bo Orr", kBos}, {"Bobby Orr", kBos});
         },
     .noted = {PlayerNoted(K::Player, "Bo Orr", kBos, "Bobby Orr", kBos)}},
    {.what = "a player moved onto an eliminated team",
     .line = {"move-player", "di tam", "--to", "bos"},
     .ends = Ends::Saved,
     .said = {"moved Di Tam from TAM to BOS, now out of play"},
     .expect =
         [](Model& m) {
           m.Carry({"Di Tam", kTam}, {"Di Tam", kBos});
           // Must follow Carry, which brings along the active flag he had in Tampa. He takes the
           // state of his new team, where Bo Orr is out.
           m.players[{"Di Tam", kBos}].active = false;
         },
     .noted = {PlayerNoted(K::Player, "Di Tam", kTam, "Di Tam", kBos)}},
    {.what = "a player moved onto a team without players",
     .line = {"move-player", "bo orr", "--team=12", "--to", "3"},
     .ends = Ends::Saved,
     .said = {"moved Bo Orr from BOS to CHI, now in play"},
     .expect =
         [](Model& m) {
           m.Carry({"Bo Orr", kBos}, {"Bo Orr", kChi});
           // No player of Chicago says that the team is out, so he comes into play although he was
           // out with Boston. Chicago sorts before Edmonton, so his number goes from 4 to 2.
           m.players[{"Bo Orr", kChi}].active = true;
         },
     .noted = {PlayerNoted(K::Player, "Bo Orr", kBos, "Bo Orr", kChi)}},
    {.what = "a player moved onto one of his name there merged",
     .line = {"move-player", "bo orr", "--team", "tor", "--to", "BOS", "--merge"},
     .ends = Ends::Saved,
     .said = {"moved Bo Orr from TOR to BOS, now out of play, merged: the counts of Bo Orr (BOS) "
              "stand (10 points), his own (3 points) are dropped"},
     .expect =
         [](Model& m) {
           // The first Ann had picked both players named Bo Orr and now has Boston's twice: 10 +
           // 20 + 10 = 40 instead of 33.
           m.Repick({"Bo Orr", kTor}, {"Bo Orr", kBos});
         },
     .noted = {PlayerNoted(K::Merged, "Bo Orr", kTor, "Bo Orr", kBos)}},
    {.what = "a person renamed",
     .line = {"rename-person", "cy", "cyril lee"},
     .ends = Ends::Saved,
     .said = {"renamed person 2 Cy to Cyril Lee"},
     .expect = [](Model& m) { m.persons[1].first = "Cyril Lee"; },
     .noted = {PersonNoted(2, 2, "Cy", "Cyril Lee")}},
    {.what = "a person given by his number renamed",
     .line = {"rename-person", "3", "bea"},
     .ends = Ends::Saved,
     .said = {"renamed person 3 Ann to Bea"},
     .expect = [](Model& m) { m.persons[2].first = "Bea"; },
     .noted = {PersonNoted(3, 3, "Ann", "Bea")}},
    {.what = "a pick replaced by a new player",
     .line = {"replace", "cy", "di tam", "--with", "ed ray", "--to", "edm"},
     .ends = Ends::Saved,
     .said = {"replaced pick 2 of Cy: Di Tam (TAM) with Ed Ray (EDM); total 11 -> 7; new in the "
              "roster: Ed Ray (EDM)"},
     .expect =
         [](Model& m) {
           // Person 2 and pick 2 are both index 1 here. Di Tam's 4 points go and Ed Ray brings
           // none, so 11 becomes 7. Di Tam stays in the roster through the second Ann's picks.
           m.persons[1].second[1] = {"Ed Ray", kEdm};
           m.players[{"Ed Ray", kEdm}] = {};
         }},
    {.what = "a pick replaced by a player already in the pool",
     .line = {"replace", "3", "leon draisaitl", "--with", "BO ORR", "--to", "BOS"},
     .ends = Ends::Saved,
     .said = {"replaced pick 3 of Ann: Leon Draisaitl (EDM) with Bo Orr (BOS); total 28 -> 18"},
     .expect =
         [](Model& m) {
           // The total loses 20 and gains 10: 28 becomes 18. Leon Draisaitl stays, as the first
           // Ann still picks him.
           m.persons[2].second[2] = {"Bo Orr", kBos};
         }},
    {.what = "the pick given by its number",
     .line = {"replace", "3", "di tam", "--pick", "2", "--with", "bo orr", "--to", "tor"},
     .ends = Ends::Saved,
     .said = {"replaced pick 2 of Ann: Di Tam (TAM) with Bo Orr (TOR); total 28 -> 27"},
     .expect =
         [](Model& m) {
           // Di Tam is both pick 1 and pick 2 of this person, and --pick says which one goes. The
           // other stays, so the total is 28 - 4 + 3 = 27.
           m.persons[2].second[1] = {"Bo Orr", kTor};
         }},
    {.what = "the last pick of a player replaced",
     .line = {"replace", "1", "bo orr", "--team", "BOS", "--with", "jo kim", "--to", "bos"},
     .ends = Ends::Saved,
     .said = {"replaced pick 3 of Ann: Bo Orr (BOS) with Jo Kim (BOS); total 33 -> 23; new in "
              "the roster: Jo Kim (BOS), out of play; gone from the roster: Bo Orr (BOS)"},
     .expect =
         [](Model& m) {
           m.persons[0].second[2] = {"Jo Kim", kBos};
           // Bo Orr was Boston's one player and leaves the roster with this pick, yet Jo Kim must
           // still come in out of play. The state of the team has to be taken from the pool as it
           // was before the change.
           m.players[{"Jo Kim", kBos}].active = false;
         }},
    {.what = "a person added",
     .line = {"add-person", "zed", "bo orr:tor", "new guy: jr:chi", "leon draisatl:6"},
     .ends = Ends::Saved,
     .said = {"added person 4 Zed, total 7: Bo Orr (TOR), New Guy: Jr (CHI), Leon Draisatl "
              "(EDM); new in the roster: New Guy: Jr (CHI)"},
     .expect =
         [](Model& m) {
           // The words are split at the last colon, so a name may hold one itself: new guy: jr:chi
           // is New Guy: Jr of Chicago. The total is 3 + 0 + 4 = 7.
           m.persons.push_back(
               {"Zed", {{"Bo Orr", kTor}, {"New Guy: Jr", kChi}, {"Leon Draisatl", kEdm}}});
           m.players[{"New Guy: Jr", kChi}] = {};
         },
     .noted = {PersonNoted(0, 4, "", "Zed")}},
    {.what = "a person removed",
     .line = {"remove-person", "cy"},
     .ends = Ends::Saved,
     .said = {"removed person 2 Cy, total 11; gone from the roster: Leon Draisatl (EDM)"},
     .expect = [](Model& m) { m.persons.erase(m.persons.begin() + 1); },
     .noted = {PersonNoted(2, 0, "Cy", "")}},
    {.what = "a merge tried",
     .line = {"rename-player", "leon draisatl", "--merge", "--dry-run", "Leon Draisaitl"},
     .ends = Ends::DryRun,
     .said = {kMerge}},
    {.what = "an elimination tried",
     .line = {"eliminate", "tam", "--dry-run"},
     .ends = Ends::DryRun,
     .said = {"eliminated TAM (Tampa Lightning), 1 player"}},
    {.what = "an unknown player",
     .line = {"rename-player", "ed nobody", "Ed Body"},
     .ends = Ends::Refused,
     .said = {"no player 'ed nobody' in this pool"}},
    {.what = "a name on two teams without its team",
     .line = {"move-player", "bo orr", "--to", "chi"},
     .ends = Ends::Refused,
     .said = {"bo orr plays for several teams in this pool (TOR, BOS): say which with --team"}},
    {.what = "an unknown team",
     .line = {"move-player", "di tam", "--to", "xyz"},
     .ends = Ends::Refused,
     .said = {UnknownTeamRefusal("xyz")}},
    {.what = "an unknown person",
     .line = {"remove-person", "zoe"},
     .ends = Ends::Refused,
     .said = {"no person 'zoe' in this pool"}},
    {.what = "a number beyond the people",
     .line = {"remove-person", "4"},
     .ends = Ends::Refused,
     .said = {"no person '4' in this pool"}},
    {.what = "a name two people share",
     .line = {"remove-person", "ann"},
     .ends = Ends::Refused,
     .said = {"several people are named Ann in this pool (1, 3): give the number"}},
    {.what = "a name another person has",
     .line = {"rename-person", "2", "ANN"},
     .ends = Ends::Refused,
     .said = {"person 1 is already named Ann"}},
    {.what = "a name too long",
     .line = {"rename-person", "cy", "Abcdefghij Abcdefghij Abcdefghi"},
     .ends = Ends::Refused,
     .said = {"'Abcdefghij Abcdefghij Abcdefghi' is longer than 30 characters"}},
    {.what = "a name with other characters",
     .line = {"rename-player", "di tam", "D\xc3\xaf Tam"},
     .ends = Ends::Refused,
     .said =
         {"'D\xc3\xaf Tam' holds characters pucktally cannot store in a name (only 32 to 126)"}},
    {.what = "an empty name",
     .line = {"add-person", "", "bo orr:tor", "di tam:tam", "di tam:tam"},
     .ends = Ends::Refused,
     .said = {"a name cannot be empty"}},
    {.what = "a thirty-first person",
     .line = {"add-person", "zed", "bo orr:tor", "bo orr:tor", "bo orr:tor"},
     .ends = Ends::Refused,
     .said = {"the pool has 30 people, as many as it holds"},
     .start = ThirtyPeople},
    {.what = "the last person removed",
     .line = {"remove-person", "1"},
     .ends = Ends::Refused,
     .said = {"Ann is the only person of this pool: one must stay"},
     .start = OnePerson},
    {.what = "a person added with too few picks",
     .line = {"add-person", "zed", "bo orr:tor"},
     .ends = Ends::Refused,
     .said = {"every person of this pool has 3 picks: 1 given"}},
    {.what = "a pick without its team",
     .line = {"add-person", "zed", "bo orr", "di tam:tam", "di tam:tam"},
     .ends = Ends::Refused,
     .said = {"'bo orr' is not PLAYER:TEAM"}},
    {.what = "a pick number of another player",
     .line = {"replace", "1", "di tam", "--pick", "1", "--with", "ed ray", "--to", "tor"},
     .ends = Ends::Refused,
     .said = {"pick 1 of Ann is Bo Orr (TOR), not 'di tam'"}},
    {.what = "a player the person did not pick",
     .line = {"replace", "cy", "leon draisaitl", "--with", "ed ray", "--to", "tor"},
     .ends = Ends::Refused,
     .said = {"Cy has no pick of 'leon draisaitl'"}},
};

class RosterRepairTest : public PoolFilesTest, public ::testing::WithParamInterface<RepairCase> {
 protected:
  // The base class goes first, as in any derived fixture. The refusals are then expected to begin
  // with pucktally-history, the command's name.
  void SetUp() override {
    PoolFilesTest::SetUp();
    NameTheCommand(kHistoryCommandName);
  }

  // The command line run as the command runs it: the exit status; what it said is in out
  // and err.
  int Run(const std::vector<std::string_view>& words) {
    // The words pass through the command's real grammar, so options and operands are read as a
    // user's would be. A line the grammar turns down fails here, which means the refusals in the
    // table have to come from RunHistory.
    const CommandLine<HistoryRequest> line = ReadCommandLine(kHistoryGrammar, words);
    EXPECT_EQ(line.action, CommandAction::Run) << line.problem;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunHistory(line.request);
    // Both captures must be ended on each run: GoogleTest does not allow a second capture of a
    // stream while one is open, and a saved case runs the command again for undo.
    out = testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
    return status;
  }

  // Hold the output of the latest Run alone; the undo at the end of the test replaces what the
  // repair said.
  std::string out, err;
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST_P(RosterRepairTest, LeavesThePoolTheModelHasOrEveryFileAsItWas) {
  const RepairCase& c = GetParam();
  const PoolState start = c.start();
  ASSERT_TRUE(LoadSeasonSetUpWith(start));
  // Taken after the setup is saved and before the command runs. The pool files are what undo must
  // bring back; the folder and the history are what a refusal or a dry run must leave alone.
  const std::vector<Bytes> filesBefore = PoolFilesOnDisk();
  const auto folderBefore = DirectorySnapshot();
  const std::vector<std::filesystem::path> historyBefore = HistoryEntries();
  const int status = Run(c.line);
  if (c.ends != Ends::Saved) {
    EXPECT_EQ(status, c.ends == Ends::Refused ? kHistoryBadWords : kHistoryDone);
    EXPECT_EQ(out, c.ends == Ends::Refused ? "" : Lines(c.said) + "Nothing saved (--dry-run).\n");
    EXPECT_EQ(err, c.ends == Ends::Refused ? "pucktally-history: " + c.said[0] + "\n" : "");
    EXPECT_EQ(DirectorySnapshot(), folderBefore);
    EXPECT_EQ(HistoryEntries(), historyBefore);
    return;
  }
  EXPECT_EQ(status, kHistoryDone);
  EXPECT_EQ(err, "");
  // Only the beginning is compared, because the generation's name that follows depends on the time
  // of the run. The number is 2 as the setup is generation 1.
  EXPECT_TRUE(out.starts_with(Lines(c.said) + "Saved; kept as generation 2, ")) << out;
  // Read into a pool of its own, so the comparison rests on the files and not on anything the
  // command left in memory.
  PoolState loaded;
  ASSERT_EQ(LoadPoolFiles(loaded, {}).outcome, ReadOutcome::Read);
  Model model = ModelOf(start);
  c.expect(model);
  ExpectPoolOfModel(loaded, model, start);
  const std::vector<StoredGeneration> season = ListSeason(TheFileOps()).value();
  // Both ASSERTs guard what follows: back() needs a generation, and the note is optional and is
  // dereferenced below.
  ASSERT_EQ(season.size(), 2u);
  ASSERT_TRUE(season.back().note);
  EXPECT_EQ(season.back().note->kind, GenerationKind::Correction);
  EXPECT_EQ(season.back().note->changes, c.said);
  EXPECT_EQ(season.back().note->roster, c.noted);

  EXPECT_EQ(Run({"undo"}), kHistoryDone) << err;
  // Only the pool files are compared here, since the history keeps the repair's generation and so
  // differs from the start.
  EXPECT_EQ(PoolFilesOnDisk(), filesBefore);
}

// GoogleTest wants distinct names within a suite, so each case needs a what of its own.
INSTANTIATE_TEST_SUITE_P(Cases, RosterRepairTest, ::testing::ValuesIn(kCases), NamedByWhat());

}  // namespace
