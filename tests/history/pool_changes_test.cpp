/*
 * Checks the comparison of two states of a pool and the words made from it. Most tests build a
 * small pool, change a copy by hand, hand both to ChangesBetween and look at counts, ranks and the
 * one-line summary. The repair cases also pass roster records, turned into a RosterMapping, so
 * that a renamed, merged or moved entry is followed instead of being taken for one who left and
 * one who joined. Person totals must be recomputed after a repair and before the comparison,
 * because ranks and gains are read from them.
 */
#include "history/pool_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "pool/ranked_lists.h"
#include "tests/support/case_name.h"
#include "tests/support/pool_builder.h"

namespace {

// Al, Bo and Cy, each a person and a player (on teams 1, 2 and 3), each person with the
// player of the name as the one pick.
PoolState ThreeOfEach() {
  PoolState pool;
  const char* names[] = {"Al", "Bo", "Cy"};
  // Teams run from 1 and the names array from 0, hence team - 1. The player is added before the
  // pick, which needs his number.
  for (int team = 1; team <= 3; ++team) {
    const int player = AddPlayer(pool, names[team - 1], team);
    AddPickOf(pool, AddPerson(pool, names[team - 1]), player);
  }
  return pool;
}

TEST(PoolChanges, CountsUpAndDownTeamsAndRanks) {
  PoolState before = ThreeOfEach();
  before.persons[1].points = 10;
  before.persons[2].points = 5;
  before.persons[3].points = 5;
  before.players[3].active = false;
  // The copy is taken after the starting points and the inactive flag are set, so the differences
  // are exactly the assignments that follow.
  PoolState after = before;
  after.players[1].stats[StatCategory::Goals] = 3;
  after.players[1].stats[StatCategory::Shutouts] = 1;
  // Al's person total is deliberately left at 10 although his player gains 7 points: totals are
  // compared as stored, not worked out again, and so just Bo's rise from 5 to 12 counts as a
  // changed total.
  after.players[1].points = 7;
  after.players[2].stats[StatCategory::Assists] = -2;  // a correction took two away
  after.players[2].active = false;
  after.players[3].active = true;
  after.persons[2].points = 12;
  const PoolChanges changes = ChangesBetween(before, after);
  ASSERT_TRUE(changes.comparable);
  // Player 3 changed his active flag but no count, so he shows up under the teams and not among
  // the players.
  ASSERT_EQ(changes.players.size(), 2u);
  EXPECT_EQ(changes.players[0].player, 1);
  EXPECT_EQ(changes.players[0].counts[StatCategory::Goals], 3);
  EXPECT_EQ(changes.players[0].points, 7);
  EXPECT_EQ(changes.players[1].counts[StatCategory::Assists], -2);
  // Ups and downs are summed apart and both as positive numbers: 3 goals and 1 shutout make 4
  // added, the 2 assists make 2 taken away, and they are not netted to 2.
  EXPECT_EQ(changes.eventsAdded, 4);
  EXPECT_EQ(changes.eventsTakenAway, 2);
  // The braces make a list of one element with the value 2, a team number, not a vector of two
  // elements.
  EXPECT_EQ(changes.teamsEliminated, std::vector<int16_t>{2});
  EXPECT_EQ(changes.teamsPutBack, std::vector<int16_t>{3});
  EXPECT_EQ(changes.totalsChanged, 1);
  // Before 10, 5, 5 (ranks 1, 2, 2); after 10, 12, 5 (ranks 2, 1, 3).
  EXPECT_EQ(changes.people[2].rankBefore, 2);
  EXPECT_EQ(changes.people[2].rankAfter, 1);
  EXPECT_EQ(changes.people[2].Gained(), 7);
  EXPECT_EQ(changes.people[3].rankBefore, 2);
  EXPECT_EQ(changes.people[3].rankAfter, 3);
  EXPECT_EQ(ChangeSummary(changes),
            "2 players, 4 events, 2 events taken away, 1 team eliminated, 1 team put back, "
            "totals changed");
}

TEST(PoolChanges, TheSamePoolIsNoChangeAndAnotherPoolIsNotCompared) {
  EXPECT_EQ(ChangeSummary(ChangesBetween(ThreeOfEach(), ThreeOfEach())), "no change");
  PoolState other = ThreeOfEach();
  // The number of picks is the single difference, and it is enough to make the two pools
  // incomparable. Names, players and totals are the same.
  other.picksPerPerson = 2;
  const PoolChanges changes = ChangesBetween(ThreeOfEach(), other);
  EXPECT_FALSE(changes.comparable);
  EXPECT_EQ(ChangeSummary(changes), "another pool");
}

// Goals count 1 point. Al, Bo and Cy as above, with 10, 5 and 1 goals; and a fourth
// player, Al misspelt as "Alx" on Al's team with 2 goals, whom Di picked.
PoolState Season() {
  PoolState pool = ThreeOfEach();
  GivePoints(pool, StatCategory::Goals, 1);
  AddPickOf(pool, AddPerson(pool, "Di"), AddPlayer(pool, "Alx", 1));
  const int goals[] = {10, 5, 1, 2};
  for (int16_t player = 1; player <= 4; ++player) {
    pool.players[player].stats[StatCategory::Goals] = static_cast<int16_t>(goals[player - 1]);
    // Points follow from the goals just set, at 1 each, and the totals after the loop follow from
    // the points, so this order must stay. The totals come to 10, 5, 1 and 2, which ranks Al 1, Bo
    // 2, Di 3 and Cy 4; the expected movements below start from these ranks.
    RecomputePlayerPoints(pool.players[player], pool.rules);
  }
  ComputePersonTotals(pool);
  return pool;
}

using R = RosterRecord;
using K = RosterRecord::Kind;

// What a repair does to the pool: its records, and the pool as the roster's rebuilding
// leaves it, totals recomputed.
struct RepairCase {
  const char* what;
  // A record reads: kind, name before, name after, team before, team after, person number before,
  // person number after. An added person has 0 as the number before, a removed one 0 as the number
  // after, and player records leave both numbers at 0.
  std::vector<RosterRecord> records;
  void (*repair)(PoolState&);
  std::string summary;
  std::vector<std::string> moves;  // of each person after
  // Person numbers as they were before the repair, since those who left have no number afterwards.
  std::vector<int16_t> peopleLeft;
  size_t playersJoined = 0, playersLeft = 0;
  int16_t mergedInto = 0;  // of the one player who left
};

// The picks are renamed first because they are found by the player's old name. If his own name
// changed first, no pick would match any more. The team is compared too, so a namesake on another
// team keeps his picks.
void RenamePlayer(PoolState& p, int16_t player, const char* name) {
  for (int person = 1; person <= p.personCount; ++person)
    for (int pick = 1; pick <= p.picksPerPerson; ++pick)
      if (p.persons[person].picks[pick] == p.players[player].name &&
          p.persons[person].pickTeams[pick] == p.players[player].team)
        p.persons[person].picks[pick] = name;
  p.players[player].name = name;
}

// Shifts those behind down by one. Removing person 2 of 4 copies 3 to 2 and 4 to 3; the old slot 4
// keeps its contents but lies beyond the new count.
void RemovePerson(PoolState& p, int person) {
  for (int behind = person; behind < p.personCount; ++behind)
    p.persons[behind] = p.persons[behind + 1];
  --p.personCount;
}

// Di's pick of Alx becomes Al; Alx leaves the roster; Al keeps his own goals.
void MergeAlxIntoAl(PoolState& p) {
  // The pick's team stays as it is, since Alx and Al are both on team 1. Di's total goes from 2 to
  // 10 and ties with Al at rank 1, so Di moves up 2 and Bo falls from 2 to 3. Dropping the last
  // player needs no shifting.
  p.persons[4].picks[1] = "Al";
  p.playerCount = 3;
}

const RepairCase kRepairs[] = {
    {"a person renamed is followed",
     {{K::Person, "Bo", "Bob", 0, 0, 2, 2}},
     [](PoolState& p) { p.persons[2].name = "Bob"; },
     "1 person renamed",
     {"same", "same", "same", "same"},
     {}},
    {"a person renamed without his record joined, and left",
     {},
     [](PoolState& p) { p.persons[2].name = "Bob"; },
     "1 person joined, 1 person left",
     {"same", "joined", "same", "same"},
     {2}},
    {"a player renamed is followed with his picks",
     {{K::Player, "Bo", "Bob", 2, 2, 0, 0}},
     [](PoolState& p) { RenamePlayer(p, 2, "Bob"); },
     "1 player renamed",
     {"same", "same", "same", "same"},
     {}},
    {"a player renamed without his record left, another joined",
     {},
     [](PoolState& p) { RenamePlayer(p, 2, "Bob"); },
     "1 pick replaced, 1 player joined, 1 player left",
     {"same", "same", "same", "same"},
     {},
     1,
     1},
    {"a merge drops the counts of the one merged",
     {{K::Merged, "Alx", "Al", 1, 1, 0, 0}},
     MergeAlxIntoAl,
     "1 player merged, totals changed",
     {"same", "down 1", "same", "up 2"},
     {},
     0,
     1,
     1},
    {"a move onto an eliminated team is no elimination",
     {{K::Player, "Cy", "Cy", 3, 2, 0, 0}},
     [](PoolState& p) {
       // Bo's flag going out is what eliminates team 2. Cy goes inactive in the same step, but he
       // has left team 3, so that team must not be counted as a second elimination.
       p.players[2].active = p.players[3].active = false;
       // Player and pick get the new team together, because a pick refers to its player by name
       // and team.
       p.players[3].team = p.persons[3].pickTeams[1] = 2;
     },
     "1 player moved, 1 team eliminated",
     {"same", "same", "same", "same"},
     {}},
    {"a person added joined",
     {{K::Person, "", "Ed", 0, 0, 0, 5}},
     [](PoolState& p) { AddPickOf(p, AddPerson(p, "Ed"), 1); },
     "1 person added",
     {"same", "down 1", "down 1", "down 1", "joined"},
     {}},
    {"a person removed left, those behind moved up",
     {{K::Person, "Bo", "", 0, 0, 2, 0}},
     [](PoolState& p) { RemovePerson(p, 2); },
     "1 person removed",
     {"same", "up 1", "up 1"},
     {2}},
    {"a pick replaced by a new player",
     {},
     [](PoolState& p) {
       // Gus takes over Cy's slot and team. Without a record the slot number alone must not link
       // the two, so Cy's lost goal is not an event taken away, while the person's total still
       // falls from 1 to 0.
       p.persons[3].picks[1] = "Gus";
       p.players[3].name = "Gus";
       p.players[3].stats[StatCategory::Goals] = 0;
       p.players[3].points = 0;
     },
     "1 pick replaced, 1 player joined, 1 player left, totals changed",
     {"same", "same", "same", "same"},
     {},
     1,
     1},
};

// Each case starts from its own fresh Season, so a repair cannot leak into the next.
class RepairTest : public ::testing::TestWithParam<RepairCase> {};

// The records are used twice: as a mapping they decide who is whom in the comparison, and in the
// summary they supply words such as "renamed" or "merged" that the differences alone would not
// give.
TEST_P(RepairTest, PlayersAndPeopleAreFollowedThroughTheRecords) {
  const RepairCase& c = GetParam();
  PoolState after = Season();
  c.repair(after);
  ComputePersonTotals(after);
  const PoolChanges changes = ChangesBetween(Season(), after, RosterMapping(c.records));
  ASSERT_TRUE(changes.comparable);
  EXPECT_EQ(ChangeSummary(changes, c.records), c.summary);
  // An assertion rather than an expectation, since the loop below indexes moves by person and
  // would run past its end if the sizes differed.
  ASSERT_EQ(after.personCount, static_cast<int16_t>(c.moves.size()));
  for (int16_t person = 1; person <= after.personCount; ++person)
    EXPECT_EQ(MovementWords(changes.people[person]), c.moves[person - 1]) << person;
  EXPECT_EQ(changes.peopleLeft, c.peopleLeft);
  EXPECT_EQ(changes.playersJoined.size(), c.playersJoined);
  ASSERT_EQ(changes.playersLeft.size(), c.playersLeft);
  if (c.playersLeft == 1) {
    // Stays 0 for a player who left without being merged; for Alx it is 1, the number of Al.
    EXPECT_EQ(changes.playersLeft[0].mergedInto, c.mergedInto);
  }
  // Both figures are counted as positive amounts, so a sum of 0 means both are 0. A repair of the
  // roster must not pass off the counts of a dropped or replaced player as game events.
  EXPECT_EQ(changes.eventsAdded + changes.eventsTakenAway, 0);
}

INSTANTIATE_TEST_SUITE_P(Repairs, RepairTest, ::testing::ValuesIn(kRepairs), NamedByWhat());

// A renamed person is the same person: his points are not all gained.
TEST(PoolChanges, ARenamedPersonGainsOnlyWhatHeGained) {
  PoolState after = Season();
  after.persons[1].name = "Alan";
  // Two goals on top of 10 at 1 point each. The person is followed by the record to his old total,
  // so he gains 2; taken as a newcomer he would gain all 12.
  after.players[1].stats[StatCategory::Goals] = 12;
  RecomputePlayerPoints(after.players[1], after.rules);
  ComputePersonTotals(after);
  const std::vector<RosterRecord> records = {{K::Person, "Al", "Alan", 0, 0, 1, 1}};
  const PoolChanges changes = ChangesBetween(Season(), after, RosterMapping(records));
  EXPECT_EQ(changes.people[1].Gained(), 2);
  EXPECT_EQ(changes.totalsChanged, 1);
}

TEST(PoolChanges, RepairsInWords) {
  // Whether a person was added, removed or renamed shows in the numbers: the last case has the
  // same name on both sides and is still an addition, because the number before is 0. Its name is
  // stored in code page 437, where byte 82 is é, and must come out as UTF-8.
  const std::pair<RosterRecord, const char*> cases[] = {
      {{K::Merged, "Leon Draisatl", "Leon Draisaitl", 6, 6, 0, 0},
       "renamed Leon Draisatl (EDM) to Leon Draisaitl, merged"},
      {{K::Player, "Ann Lee", "Ann Lee", 1, 12, 0, 0}, "moved Ann Lee from TOR to BOS"},
      {{K::Merged, "Ann Lee", "Ann Lee", 1, 12, 0, 0}, "moved Ann Lee from TOR to BOS, merged"},
      {{K::Player, "Ann Le", "Ann Lee", 1, 12, 0, 0},
       "renamed Ann Le (TOR) to Ann Lee, moved to BOS"},
      {{K::Person, "Al Smyth", "Al Smith", 0, 0, 3, 3}, "renamed person 3 Al Smyth to Al Smith"},
      {{K::Person, "", "Zoe Hart", 0, 0, 0, 9}, "added person 9 Zoe Hart"},
      {{K::Person, "Bob Orr", "", 0, 0, 4, 0}, "removed person 4 Bob Orr"},
      {{K::Person, "Jos\x82", "Jos\x82", 0, 0, 0, 2}, "added person 2 Jos\u00e9"},
  };
  for (const auto& [record, words] : cases) EXPECT_EQ(RosterRecordWords(record), words);
}

// The repairs write a change line of their own that begins with the record's words and says
// more; an undo's line does not tell the repairs it records.
TEST(PoolChanges, AChangeLineTellsTheRepairItBeginsWith) {
  // The record's own words end in ", merged", while the change line has "now out" in between, so a
  // plain comparison with the full words as a prefix would miss it.
  const RosterRecord merge{K::Merged, "Ann Lee", "Ann Lee", 1, 12, 0, 0};
  EXPECT_TRUE(
      ChangeTells("moved Ann Lee from TOR to BOS, now out, merged: the counts of Ann Lee "
                  "(BOS) stand (8 points), his own (3 points) are dropped",
                  merge));
  EXPECT_FALSE(ChangeTells("moved Ann Lee from TOR to CHI, still in play", merge));
  EXPECT_FALSE(
      ChangeTells("put back generation 4, 20261230T090000.000Z-0004 (correction of 30 "
                  "Dec 2026, 09:00)",
                  {K::Person, "Bob", "Bo", 0, 0, 2, 2}));
}

// The list's leader is the first of the leaders list.
int16_t Leader(const PoolState& pool) { return BuildLeaderList(pool).entries[1].person; }

TEST(PoolChanges, TheLeaderIsTheFirstOfTheMostPoints) {
  // The test has given no one points yet, and the tie goes to the lowest person number. With 4
  // points each for Bo and Cy it is Bo by the same rule, until a fifth point puts Cy ahead.
  PoolState pool = ThreeOfEach();
  EXPECT_EQ(Leader(pool), 1);
  pool.persons[2].points = 4;
  pool.persons[3].points = 4;
  EXPECT_EQ(Leader(pool), 2);
  pool.persons[3].points = 5;
  EXPECT_EQ(Leader(pool), 3);
}

}  // namespace
