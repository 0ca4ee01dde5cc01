/*
 * Checks that an update made on a loaded pool can be applied again to a pool that was saved in the
 * meantime, and that it is refused where the two sides conflict. Every pool here starts as
 * Loaded() and differs from it by a list of Change functions, one list for the run and one for the
 * disk. RemadeUpdate gets the counts as loaded, the run's pool and the pool on disk, and returns
 * either the combined pool or nothing. A result is compared with a pool that received both lists,
 * and its totals with numbers worked out by hand.
 */
#include "pool/remade_update.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "tests/support/case_name.h"
#include "tests/support/pool_builder.h"

namespace {

// Goals count 2 and assists 1. Alice picks Ann, Bo and Cy; Bob picks Ann, Di and Ed.
enum Player { kAnn = 1, kBo, kCy, kDi, kEd };
constexpr int kCyTeam = 13, kDiTeam = 22;

// The pool as the run loaded it: counts from earlier updates, Di's team out of play.
PoolState Loaded() {
  PoolState pool;
  GivePoints(pool, StatCategory::Goals, 2);
  GivePoints(pool, StatCategory::Assists, 1);
  // The order of these calls must follow the enum Player, whose values serve as roster numbers:
  // Ann is added first and is therefore 1.
  AddPlayer(pool, "Ann Lee", 5);
  AddPlayer(pool, "Bo Orr", 12);
  AddPlayer(pool, "Cy Young", kCyTeam);
  AddPlayer(pool, "Di Fox", kDiTeam);
  AddPlayer(pool, "Ed Roy", 23);
  const int alice = AddPerson(pool, "Alice");
  for (int player : {kAnn, kBo, kCy}) AddPickOf(pool, alice, player);
  const int bob = AddPerson(pool, "Bob");
  for (int player : {kAnn, kDi, kEd}) AddPickOf(pool, bob, player);
  pool.players[kAnn].stats[StatCategory::Goals] = 5;
  pool.players[kAnn].stats[StatCategory::Assists] = 1;
  pool.players[kBo].stats[StatCategory::Goals] = 2;
  pool.players[kCy].stats[StatCategory::Assists] = 3;
  pool.players[kDi].stats[StatCategory::Goals] = 1;
  // Being out of play does not take Di's 2 points from Bob.
  pool.players[kDi].active = false;
  // Points have to be computed before the totals, which add up the stored points. Ann has 5 goals
  // and 1 assist, so 5 * 2 + 1 = 11.
  for (int16_t number = 1; number <= pool.playerCount; ++number)
    RecomputePlayerPoints(pool.players[number], pool.rules);
  ComputePersonTotals(pool);  // Alice 11 + 4 + 3 = 18, Bob 11 + 2 + 0 = 13
  return pool;
}

using Change = std::function<void(PoolState&)>;

// Only the count changes; the player's points and the people's totals keep their loaded values.
// The arguments are captured by copy because the function runs long after this call has returned.
Change Counts(Player player, StatCategory category, int16_t count) {
  return [=](PoolState& pool) { pool.players[player].stats[category] = count; };
}
// Marks every player of the team, while InPlay below changes a single player, which is enough for
// Di, the only one of her team.
Change Eliminated(int team) {
  return [=](PoolState& pool) {
    for (int16_t number = 1; number <= pool.playerCount; ++number)
      if (pool.players[number].team == team) pool.players[number].active = false;
  };
}
Change InPlay(Player player) {
  return [=](PoolState& pool) { pool.players[player].active = true; };
}

struct Remake {
  const char* what;
  std::vector<Change> ours;    // what the run did to the pool it loaded
  std::vector<Change> onDisk;  // what another program saved meanwhile
  // Of the remade pool: the counts and flags of both, and Alice's and Bob's totals; none
  // when the update cannot be made again.
  std::optional<std::pair<int, int>> totals;
};

// Each call starts from a fresh Loaded(), so no case sees the changes of another, and the changes
// apply in list order.
PoolState With(const std::vector<Change>& changes) {
  PoolState pool = Loaded();
  for (const Change& change : changes) change(pool);
  return pool;
}

class RemadeUpdateTest : public ::testing::TestWithParam<Remake> {};

TEST_P(RemadeUpdateTest, MakesTheRunsUpdateAgainOnlyWhereItCanBeMadeExactly) {
  const Remake& remake = GetParam();
  const std::optional<PoolState> remade =
      RemadeUpdate(CountsAsLoaded(Loaded()), With(remake.ours), With(remake.onDisk));
  // Whether there is a result must agree first. After that, an empty result is the expected
  // refusal and there is nothing more to compare.
  ASSERT_EQ(remade.has_value(), remake.totals.has_value());
  if (!remade) return;
  // In the cases that get this far the two lists touch different players, so the order in which
  // they are joined does not affect the expected pool.
  std::vector<Change> both = remake.onDisk;
  both.insert(both.end(), remake.ours.begin(), remake.ours.end());
  const PoolState expected = With(both);
  // Counts, flags and names are compared but not points: in the expected pool those are still the
  // loaded ones, since a Change does not recompute them. The totals are checked against the case's
  // own numbers instead.
  for (int16_t number = 1; number <= expected.playerCount; ++number) {
    SCOPED_TRACE(number);
    EXPECT_TRUE(remade->players[number].stats == expected.players[number].stats);
    EXPECT_EQ(remade->players[number].active, expected.players[number].active);
    EXPECT_TRUE(remade->players[number].name == expected.players[number].name);
  }
  EXPECT_EQ(remade->persons[1].points, remake.totals->first);
  EXPECT_EQ(remade->persons[2].points, remake.totals->second);
}

// In the second case Ann has 7 * 2 + 1 = 15 and Bo 7 * 2 = 14, so Alice gets 15 + 14 + 3 = 32 and
// Bob 15 + 2 + 0 = 17. Eliminating Cy's team leaves his 3 points in Alice's total. A refusal does
// not need differing values: when both sides eliminated the same team, the result is still
// nothing. Different people, picks, teams or weights on disk are refused even though the run
// changed only Ann's goals.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemadeUpdateTest,
    ::testing::Values(Remake{"nothing saved meanwhile gives the run's pool",
                             {Counts(kAnn, StatCategory::Goals, 7)},
                             {},
                             std::pair{22, 17}},
                      Remake{"a correction of a player the run left alone is kept",
                             {Counts(kAnn, StatCategory::Goals, 7)},
                             {Counts(kBo, StatCategory::Goals, 7)},
                             std::pair{32, 17}},
                      Remake{"a correction lowering a count the run left alone is kept",
                             {Counts(kEd, StatCategory::Assists, 4)},
                             {Counts(kAnn, StatCategory::Goals, 0)},
                             std::pair{8, 7}},
                      Remake{"a run that changed nothing gives the pool on disk",
                             {},
                             {Counts(kBo, StatCategory::Goals, 7)},
                             std::pair{28, 13}},
                      Remake{"a team the run eliminated is out of play",
                             {Eliminated(kCyTeam), Counts(kAnn, StatCategory::Assists, 2)},
                             {Counts(kBo, StatCategory::Goals, 0)},
                             std::pair{15, 14}},
                      Remake{
                          "a team put back in play meanwhile that the run left alone stays in play",
                          {Counts(kEd, StatCategory::Goals, 1)},
                          {InPlay(kDi), Counts(kDi, StatCategory::Goals, 4)},
                          std::pair{18, 21}},
                      Remake{"a correction of a player the run also changed cannot be made again",
                             {Counts(kAnn, StatCategory::Goals, 7)},
                             {Counts(kAnn, StatCategory::Goals, 3)},
                             std::nullopt},
                      Remake{"an elimination meanwhile of a team the run also eliminated cannot",
                             {Eliminated(kCyTeam)},
                             {Eliminated(kCyTeam)},
                             std::nullopt},
                      Remake{"a correction of a player of a team the run eliminated cannot",
                             {Eliminated(kCyTeam)},
                             {Counts(kCy, StatCategory::Assists, 9)},
                             std::nullopt},
                      Remake{"another setup's people cannot",
                             {Counts(kAnn, StatCategory::Goals, 7)},
                             {[](PoolState& pool) { pool.persons[2].name = "Bea"; }},
                             std::nullopt},
                      Remake{"other picks cannot",
                             {Counts(kAnn, StatCategory::Goals, 7)},
                             {[](PoolState& pool) { pool.persons[1].pickTeams[3] = 14; }},
                             std::nullopt},
                      Remake{"a roster repaired meanwhile cannot",
                             {Counts(kAnn, StatCategory::Goals, 7)},
                             {[](PoolState& pool) { pool.players[kEd].team = 24; }},
                             std::nullopt},
                      Remake{"other weights cannot",
                             {Counts(kAnn, StatCategory::Goals, 7)},
                             {[](PoolState& pool) { pool.rules.weight[StatCategory::Goals] = 3; }},
                             std::nullopt}),
    NamedByWhat{});

// Whatever stood on disk for the points, the remade pool's follow its counts by the rules.
TEST(RemadeUpdate, PointsAndTotalsFollowTheRules) {
  PoolState onDisk = Loaded();
  // Bo's stored points stay at 4 although 7 goals are worth 14, so copying the points from disk
  // would be noticed.
  onDisk.players[kBo].stats[StatCategory::Goals] = 7;  // its points left as they were
  PoolState ours = Loaded();
  // Ann's points in the run's pool are just as old, 11 instead of 15, so they cannot simply be
  // taken over either.
  ours.players[kAnn].stats[StatCategory::Goals] = 7;
  const std::optional<PoolState> remade = RemadeUpdate(CountsAsLoaded(Loaded()), ours, onDisk);
  ASSERT_TRUE(remade.has_value());
  EXPECT_EQ(remade->players[kAnn].points, 15);
  EXPECT_EQ(remade->players[kBo].points, 14);
  EXPECT_EQ(remade->persons[1].points, 15 + 14 + 3);
}

}  // namespace
