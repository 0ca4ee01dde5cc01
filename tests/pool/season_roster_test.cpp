// The one test of whether two pools are of one season: what a season keeps fixed tells
// them apart, what an update, a correction or an elimination changes does not.

#include "pool/season_roster.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/pool_builder.h"

namespace {

// Goals count 2 points; Al picked Bo Orr (TOR) and Di Tam (BOS), Cy picked Bo Orr.
PoolState SeasonPool() {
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

struct SeasonCase {
  const char* what;
  void (*change)(PoolState&);
  bool sameSeason;
};

const SeasonCase kCases[] = {
    {"the same pool", [](PoolState&) {}, true},
    {"counts and points of an update",
     [](PoolState& p) {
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

class SameSeasonTest : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(SameSeasonTest, TellsWhatASeasonKeepsFixedFromWhatItChanges) {
  const SeasonCase& c = GetParam();
  PoolState changed = SeasonPool();
  c.change(changed);
  EXPECT_EQ(SameSeason(SeasonPool(), changed), c.sameSeason);
  EXPECT_EQ(SameSeason(changed, SeasonPool()), c.sameSeason);
}

INSTANTIATE_TEST_SUITE_P(Cases, SameSeasonTest, ::testing::ValuesIn(kCases), NamedByWhat());

}  // namespace
