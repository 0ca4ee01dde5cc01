// Whether two pools have the same roster: what a season's update keeps fixed tells them
// apart, what an update, a correction or an elimination changes does not. And whether a
// pool found on disk belongs to the season: repairs of the roster keep it there, another
// season's pool does not.

#include "pool/season_roster.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/support/case_name.h"
#include "tests/support/pool_builder.h"

namespace {

// Goals count 2 points; Al picked Bo Orr (TOR) and Di Tam (BOS), Cy picked Bo Orr.
PoolState SeasonPool() {
  // The numbers the cases use follow from the order of these adds, counted from 1: Bo Orr is
  // player 1 and Di Tam 2, Al is person 1 and Cy 2. Reordering them would point the changes below
  // at other rows.
  PoolState pool;
  GivePoints(pool, StatCategory::Goals, 2);
  const int bo = AddPlayer(pool, "Bo Orr", 1);
  const int di = AddPlayer(pool, "Di Tam", 12);
  const int al = AddPerson(pool, "Al");
  AddPickOf(pool, al, bo);
  AddPickOf(pool, al, di);
  const int cy = AddPerson(pool, "Cy");
  AddPickOf(pool, cy, bo);
  AddPick(pool, cy, "Ed Lum", 5);  // a pick without its player
  return pool;
}

// One change to a fresh season pool, and whether the roster still counts as the same. The table's
// lambdas capture nothing, which lets them convert to the plain function pointer.
struct SeasonCase {
  const char* what;
  void (*change)(PoolState&);
  bool sameRoster;
};

// Names compare up to their end and with case: "Di tam" is another name than "Di Tam", while a
// byte at index 20, past the six letters of Bo Orr, makes no difference.
const SeasonCase kCases[] = {
    {"the same pool", [](PoolState&) {}, true},
    {"counts and points of an update",
     [](PoolState& p) {
       // Four goals at 2 points give Bo Orr 8, and both persons get 8 through him.
       p.players[1].stats[StatCategory::Goals] = 4;
       p.players[1].points = 8;
       p.persons[1].points = 8;
       p.persons[2].points = 8;
     },
     true},
    {"a count corrected down", [](PoolState& p) { p.players[2].stats[StatCategory::Goals] = -1; },
     true},
    {"a team eliminated", [](PoolState& p) { p.players[2].active = false; }, true},
    {"bytes after a name's end", [](PoolState& p) { p.players[1].name.characters[20] = 'x'; },
     true},
    {"a count of a category not counted",
     [](PoolState& p) { p.players[1].stats[StatCategory::Shutouts] = 1; }, true},
    {"another person count", [](PoolState& p) { AddPerson(p, "Fay"); }, false},
    {"another pick count", [](PoolState& p) { p.picksPerPerson = 3; }, false},
    {"another player count", [](PoolState& p) { AddPlayer(p, "Gus Pym", 7); }, false},
    {"a person renamed", [](PoolState& p) { p.persons[2].name = "Cyd"; }, false},
    {"a pick of another name", [](PoolState& p) { p.persons[1].picks[2] = "Di Tan"; }, false},
    {"a pick of another team", [](PoolState& p) { p.persons[2].pickTeams[1] = 2; }, false},
    {"a player renamed", [](PoolState& p) { p.players[2].name = "Di tam"; }, false},
    {"a player on another team", [](PoolState& p) { p.players[1].team = 2; }, false},
    {"another weight", [](PoolState& p) { p.rules.weight[StatCategory::Goals] = 3; }, false},
    {"another category counted",
     [](PoolState& p) {
       p.rules.enabled[StatCategory::Assists] = true;
       p.rules.weight[StatCategory::Assists] = 1;
     },
     false},
};

class SameRosterTest : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(SameRosterTest, TellsWhatASeasonKeepsFixedFromWhatItChanges) {
  const SeasonCase& c = GetParam();
  PoolState changed = SeasonPool();
  c.change(changed);
  EXPECT_EQ(SameRoster(SeasonPool(), changed), c.sameRoster);
  // Asked both ways round: the answer must not depend on which pool comes first.
  EXPECT_EQ(SameRoster(changed, SeasonPool()), c.sameRoster);
}

INSTANTIATE_TEST_SUITE_P(Cases, SameRosterTest, ::testing::ValuesIn(kCases), NamedByWhat());

// The pool found on disk, made from the season's newest.
struct FoundCase {
  const char* what;
  void (*change)(PoolState&);
  bool ofTheSeason;
};

// Every pick of that name takes another.
void RenamePicks(PoolState& p, const char* from, const char* to) {
  // Persons and picks count from 1, so both loops include their count and pass over slot 0.
  for (int person = 1; person <= p.personCount; ++person)
    for (int pick = 1; pick <= p.picksPerPerson; ++pick)
      if (p.persons[person].picks[pick].Text() == from) p.persons[person].picks[pick] = to;
}

// The season has four picks, and most rows turn on how many the found pool still shares by name
// and team. Two are enough, as when both of Al's are replaced; one is not. Another weight or pick
// count is refused even with all four shared.
const FoundCase kFoundCases[] = {
    {"the same pool", [](PoolState&) {}, true},
    {"a person renamed", [](PoolState& p) { p.persons[2].name = "Cyd"; }, true},
    {"a player renamed with his picks",
     [](PoolState& p) {
       // Both persons hold Bo Orr, so this leaves two of the four picks shared, Di Tam and Ed Lum.
       p.players[1].name = "Bo Orrr";
       RenamePicks(p, "Bo Orr", "Bo Orrr");
     },
     true},
    {"a player on another team with his pick",
     [](PoolState& p) {
       p.players[2].team = 3;
       p.persons[1].pickTeams[2] = 3;
     },
     true},
    {"a pick replaced", [](PoolState& p) { p.persons[2].picks[2] = "Gus Pym"; }, true},
    {"a person added with picks of his own",
     [](PoolState& p) {
       const int fay = AddPerson(p, "Fay");
       AddPick(p, fay, "Gus Pym", 7);
       AddPick(p, fay, "Hal Roy", 8);
     },
     true},
    {"a person removed",
     [](PoolState& p) {
       // Cy moves into Al's place before the count drops, so his picks, Bo Orr and Ed Lum, are the
       // ones that remain; the old row 2 lies beyond the count.
       p.persons[1] = p.persons[2];
       p.personCount = 1;
     },
     true},
    {"half the picks another's",
     [](PoolState& p) {
       p.persons[1].picks[1] = "Gus Pym";
       p.persons[1].picks[2] = "Hal Roy";
     },
     true},
    {"more than half another's",
     [](PoolState& p) {
       p.persons[1].picks[1] = "Gus Pym";
       p.persons[1].picks[2] = "Hal Roy";
       // The third changed pick of four: the name Ed Lum stays but the team differs, so just Cy's
       // Bo Orr is still shared.
       p.persons[2].pickTeams[2] = 9;
     },
     false},
    {"the same picks in other places",
     [](PoolState& p) {
       for (int person = 1; person <= 2; ++person) {
         // Name and team are swapped together to keep each pick whole. No pick stays in its slot,
         // yet all four are still there.
         std::swap(p.persons[person].picks[1], p.persons[person].picks[2]);
         std::swap(p.persons[person].pickTeams[1], p.persons[person].pickTeams[2]);
       }
     },
     true},
    {"another pick count", [](PoolState& p) { p.picksPerPerson = 3; }, false},
    {"another weight", [](PoolState& p) { p.rules.weight[StatCategory::Goals] = 3; }, false},
};

class OfTheSeasonTest : public ::testing::TestWithParam<FoundCase> {};

TEST_P(OfTheSeasonTest, RepairsOfTheRosterStayInTheSeasonAnotherSeasonsPicksDoNot) {
  const FoundCase& c = GetParam();
  PoolState found = SeasonPool();
  c.change(found);
  // The season's pool goes first and the found one second; this question is asked one way, unlike
  // SameRoster above.
  EXPECT_EQ(OfTheSeason(SeasonPool(), found), c.ofTheSeason);
}

INSTANTIATE_TEST_SUITE_P(Cases, OfTheSeasonTest, ::testing::ValuesIn(kFoundCases), NamedByWhat());

}  // namespace
