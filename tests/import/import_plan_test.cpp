// An import's plan for a small pool: what it sets, what it leaves and why, line by line.

#include "import/import_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "tests/support/pool_builder.h"

namespace {

// The pool's own numbers for these teams. The enum is unscoped so that they convert to the int
// that the table below holds.
enum Team { STL = 5, EDM = 6, LOS = 10, HAR = 15 };

// Goals 2 points, assists 1, unassisted goals 3; Brett Hull's St. Louis is out.
PoolState PlanPool() {
  PoolState pool;
  GivePoints(pool, StatCategory::Goals, 2);
  GivePoints(pool, StatCategory::Assists, 1);
  GivePoints(pool, StatCategory::Unassisted, 3);
  const struct {
    const char* name;
    // The order of the rows fixes the players' numbers, from 1 for Connor Mcdavid to 5 for
    // Sebastian Aho. The picks below and the expected pool of the first test go by these numbers.
    int team, goals, assists;
  } players[] = {{"Connor Mcdavid", EDM, 12, 20},
                 {"Draisaitl", EDM, 15, 10},
                 {"Brett Hull", STL, 8, 0},
                 {"Wayne Gretzky", LOS, 1, 1},
                 {"Sebastian Aho", HAR, 0, 0}};
  for (const auto& [name, team, goals, assists] : players) {
    PlayerRecord& player = pool.players[AddPlayer(pool, name, team)];
    player.stats[StatCategory::Goals] = static_cast<int16_t>(goals);
    player.stats[StatCategory::Assists] = static_cast<int16_t>(assists);
    // Needs both counts set first. Connor Mcdavid gets 12 x 2 + 20 = 44 points, Draisaitl 15 x 2 +
    // 10 = 40.
    RecomputePlayerPoints(player, pool.rules);
  }
  // Brett Hull is out, but the 16 points he has still count: Al's total is 44 + 16 = 60.
  pool.players[3].active = false;
  const int al = AddPerson(pool, "Al"), cy = AddPerson(pool, "Cy");
  for (int player : {1, 3}) AddPickOf(pool, al, player);
  for (int player : {2, 4, 5}) AddPickOf(pool, cy, player);
  // Comes last, because the totals are sums over the picks and the points set above.
  ComputePersonTotals(pool);
  return pool;
}

// A row of one team with goals and assists only. The other categories are left unset, which is not
// the same as a count of 0.
LeagueRow Row(const char* id, const char* name, const char* team, int goals, int assists) {
  LeagueRow row;
  row.playerId = id;
  row.fullName = name;
  row.teams = {team};
  row.counts[StatCategory::Goals] = static_cast<int16_t>(goals);
  row.counts[StatCategory::Assists] = static_cast<int16_t>(assists);
  row.where = "line 2";
  return row;
}

TEST(ImportPlan, SetsTheCountsOfThePlayersInPlayAndSaysWhatItLeaves) {
  NamedLeagueFile file{"week.csv", {}};
  // Set by hand because no reader fills this file. Unassisted is left out although the pool gives
  // points for it, which brings the plan's line on what no file holds.
  file.league.holds[StatCategory::Goals] = file.league.holds[StatCategory::Assists] = true;
  // Two rows of one name without ids, the first holding an escape byte that the plan writes
  // as '?'.
  const char* const aho =
      "Sebastian \x1b"
      "Aho";
  // Each row meets another case: a name that differs in capitals, a pool name that is the last
  // name alone, a player who is out, and two rows that cannot be told apart. Wayne Gretzky has no
  // row. The escape byte's literal is split because the A of Aho is a hexadecimal digit and would
  // be read as part of the escape.
  file.league.rows = {Row("8478402", "Connor McDavid", "EDM", 15, 22),
                      Row("8477934", "Leon Draisaitl", "EDM", 14, 10),
                      Row("8470000", "Brett Hull", "STL", 10, 0), Row("", aho, "CAR", 30, 30),
                      Row("", "Sebastian Aho", "NYI", 1, 9)};
  const auto totals = PutTogether({file});
  ASSERT_TRUE(std::holds_alternative<LeagueTotalsTaken>(totals));
  // Refers into totals, which must stay alive as long as taken is used.
  const LeagueTotalsTaken& taken = std::get<LeagueTotalsTaken>(totals);
  const PoolState before = PlanPool();
  PoolState after = before;
  // The match is made before ApplyImport starts to change the pool, and before stays untouched for
  // the old ranks and counts.
  const ImportPlan plan = ApplyImport(after, taken, MatchPool(after, taken, Aliases{}));

  // Connor Mcdavid goes from 44 points to 15 x 2 + 22 = 52, so +8, and Al from 60 to 68. Draisaitl
  // loses one goal, 2 points, and takes Cy from 43 to 41. Both rows of the last player are shown
  // under the name of the first, so both have the '?'.
  EXPECT_EQ(PlanText({"ba78  week.csv"}, plan, before, after),
            "Files:\n"
            "  ba78  week.csv\n"
            "Changes:\n"
            "  Connor Mcdavid (EDM): goals 12 -> 15, assists 20 -> 22, +8 points\n"
            "  Draisaitl (EDM): goals 15 -> 14 (lowered), -2 points\n"
            "Left as they are, their teams eliminated:\n"
            "  Brett Hull (STL): the files say goals 10\n"
            "In no file, unchanged:\n"
            "  Wayne Gretzky (LOS)\n"
            "Not told apart by the files, unchanged:\n"
            "  Sebastian Aho (HAR): Sebastian ?Aho (CAR), Sebastian ?Aho (NYI)\n"
            "Counted by the pool, held by no file, unchanged: unassisted\n"
            "People:                          before        after\n"
            "                               rank points   rank points   move\n"
            "  Al                              1     60      1     68   same\n"
            "  Cy                              2     43      2     41   same\n");

  // The counts set, the points and totals by the pool's rules; the rest as it was.
  PoolState expected = before;
  expected.players[1].stats[StatCategory::Goals] = 15;
  expected.players[1].stats[StatCategory::Assists] = 22;
  expected.players[2].stats[StatCategory::Goals] = 14;
  // The points have to be right before the totals are summed from them.
  for (int player : {1, 2}) RecomputePlayerPoints(expected.players[player], expected.rules);
  ComputePersonTotals(expected);
  // Compares the whole pool, so a change to a player the plan says it left alone fails here even
  // when the text is right.
  EXPECT_TRUE(after == expected);
}

TEST(ImportPlan, APoolThatHoldsTheFilesCountsAlreadyChangesNothing) {
  NamedLeagueFile file{"week.csv", {}};
  file.league.holds[StatCategory::Goals] = file.league.holds[StatCategory::Assists] = true;
  // The counts the pool already has for him. The other players are in no file, and that must not
  // list them as changed.
  file.league.rows = {Row("", "Connor McDavid", "EDM", 12, 20)};
  const LeagueTotalsTaken taken = std::get<LeagueTotalsTaken>(PutTogether({file}));
  PoolState pool = PlanPool();
  const ImportPlan plan = ApplyImport(pool, taken, MatchPool(pool, taken, Aliases{}));
  EXPECT_TRUE(plan.changed.empty());
  // A pool built anew is the measure, as the one above was handed over to be changed.
  EXPECT_TRUE(pool == PlanPool());
}

}  // namespace
