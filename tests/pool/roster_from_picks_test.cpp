// The roster made again from the picks: what the setup would make of them, every player
// who stays keeping what the season gave him.

#include "pool/roster_from_picks.h"

#include <gtest/gtest.h>

#include "pool/pool_state.h"
#include "tests/support/pool_builder.h"

namespace {

constexpr int kTor = 1, kChi = 3, kEdm = 6, kBos = 12;

// Goals 2 points. A roster no setup would make: out of team order, Cy Orr twice (the
// first with goals), Old Guy whom no one picks; Ann picked New Guy, whom it lacks.
PoolState UnorderedPool() {
  PoolState pool;
  GivePoints(pool, StatCategory::Goals, 2);
  const struct {
    const char* name;
    int team, goals;
    bool active;
  } players[] = {{"Cy Orr", kEdm, 4, true},
                 {"Bo Orr", kTor, 1, true},
                 {"Old Guy", kBos, 9, false},
                 {"Cy Orr", kEdm, 7, false},
                 {"Di Tam", kBos, 2, false}};
  for (const auto& [name, team, goals, active] : players) {
    PlayerRecord& player = pool.players[AddPlayer(pool, name, team)];
    player.stats[StatCategory::Goals] = static_cast<int16_t>(goals);
    player.points = static_cast<int16_t>(2 * goals);
    player.active = active;
  }
  const int ann = AddPerson(pool, "Ann");
  AddPick(pool, ann, "Di Tam", kBos);
  AddPick(pool, ann, "Cy Orr", kEdm);
  AddPick(pool, ann, "New Guy", kBos);
  const int cy = AddPerson(pool, "Cy");
  AddPick(pool, cy, "Ed Ray", kChi);
  AddPick(pool, cy, "Bo Orr", kTor);
  AddPick(pool, cy, "Fay Lu", kEdm);
  return pool;
}

TEST(RebuildRosterFromPicks, MakesTheSetupsOrderKeepingWhatEachPlayerHas) {
  PoolState pool = UnorderedPool();
  RebuildRosterFromPicks(pool);
  const struct {
    const char* name;
    int team, goals;
    bool active;
  } expected[] = {
      {"Bo Orr", kTor, 1, true},   {"Ed Ray", kChi, 0, true},  // a team without players: in play
      {"Cy Orr", kEdm, 4, true},                               // the first of the two
      {"Fay Lu", kEdm, 0, true},   {"Di Tam", kBos, 2, false},
      {"New Guy", kBos, 0, false},  // Boston's players are out
  };
  ASSERT_EQ(pool.playerCount, 6);
  for (int number = 1; number <= 6; ++number) {
    const auto& [name, team, goals, active] = expected[number - 1];
    SCOPED_TRACE(name);
    const PlayerRecord& player = pool.players[number];
    EXPECT_EQ(player.name.Text(), name);
    EXPECT_EQ(player.team, team);
    EXPECT_EQ(player.stats[StatCategory::Goals], goals);
    EXPECT_EQ(player.points, 2 * goals);
    EXPECT_EQ(player.active, active);
  }
  for (int number = 7; number <= kMaxPlayers; ++number)
    EXPECT_TRUE(pool.players[number] == PlayerRecord{}) << number;
  EXPECT_EQ(pool.persons[1].points, 4 + 8 + 0);
  EXPECT_EQ(pool.persons[2].points, 0 + 2 + 0);
}

TEST(RebuildRosterFromPicks, ChangesNothingInARosterTheSetupWouldMake) {
  PoolState pool = UnorderedPool();
  RebuildRosterFromPicks(pool);
  const PoolState once = pool;
  RebuildRosterFromPicks(pool);
  EXPECT_TRUE(pool == once);
}

TEST(TeamInPlay, OutOnlyWhenEveryPlayerOfTheTeamIsOut) {
  PoolState pool = UnorderedPool();
  EXPECT_FALSE(TeamInPlay(pool, kBos));
  EXPECT_TRUE(TeamInPlay(pool, kEdm));  // one of two in play
  EXPECT_TRUE(TeamInPlay(pool, kTor));
  EXPECT_TRUE(TeamInPlay(pool, kChi));  // none in the pool
}

}  // namespace
