// Saves the pool the standings tests read into the directory given, through the
// program's own save. The tests know its standings: change one, change the other.
//
//   Players (roster order), Goal x2, Asst x1 and Shut x3 enabled; every player also has
//   power play goals, which count for nothing:
//     1 TOR Doug Gilmour            3 goals, 4 assists        10 points
//     2 TOR Mats "The, Kid" <S&D>   1 goal, 1 assist           3 points
//     3 DET Steve Yzerman           6 goals, 5 assists        17 points  eliminated
//     4 CHI Ed Belfour              2 shutouts                 6 points
//     5 MON Patrick Roy             5 shutouts                15 points  eliminated
//     6 BOS Ray Bourque             2 goals, 8 assists        12 points
//   People, three picks each:
//     1 Ann Lee              Yzerman, Gilmour, Belfour    33 points
//     2 <b>Bo</b> & "Al's"   Roy, Mats, Belfour           24 points
//     3 Smith, "Doc"         Bourque, Gilmour, Mats       25 points
//     4 José Lévesque        Roy, Bourque, Belfour        33 points (é is byte 130)

#include <unistd.h>

#include <cstdio>

#include "pool/player_lookup.h"
#include "pool/pool_state.h"
#include "store/pool_files.h"
#include "tests/support/pool_builder.h"

namespace {

struct FixturePlayer {
  const char* name;
  int16_t team;
  int16_t goals, assists, shutouts;
  bool active;
};

constexpr FixturePlayer kPlayers[] = {
    {"Doug Gilmour", 1, 3, 4, 0, true},   {"Mats \"The, Kid\" <S&D>", 1, 1, 1, 0, true},
    {"Steve Yzerman", 2, 6, 5, 0, false}, {"Ed Belfour", 3, 0, 0, 2, true},
    {"Patrick Roy", 11, 0, 0, 5, false},  {"Ray Bourque", 12, 2, 8, 0, true},
};

struct FixturePerson {
  const char* name;
  int picks[3];  // player numbers
};

constexpr FixturePerson kPeople[] = {
    {"Ann Lee", {3, 1, 4}},
    {"<b>Bo</b> & \"Al's\"", {5, 2, 4}},
    {"Smith, \"Doc\"", {6, 1, 2}},
    {"Jos\x82 L\x82vesque", {5, 6, 4}},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: standings_fixture DIRECTORY\n");
    return 2;
  }
  PoolState pool;
  GivePoints(pool, StatCategory::Goals, 2);
  GivePoints(pool, StatCategory::Assists, 1);
  GivePoints(pool, StatCategory::Shutouts, 3);
  for (const FixturePlayer& from : kPlayers) {
    PlayerRecord& player = pool.players[AddPlayer(pool, from.name, from.team)];
    player.stats[StatCategory::Goals] = from.goals;
    player.stats[StatCategory::Assists] = from.assists;
    player.stats[StatCategory::Shutouts] = from.shutouts;
    player.stats[StatCategory::PowerPlay] = 7;
    player.active = from.active;
    player.points = static_cast<int16_t>(2 * from.goals + from.assists + 3 * from.shutouts);
  }
  for (const FixturePerson& from : kPeople) {
    const int person = AddPerson(pool, from.name);
    for (int player : from.picks) AddPickOf(pool, person, player);
  }
  ComputePersonTotals(pool);
  return SavePoolFiles(pool, {}).outcome == SaveOutcome::Saved ? 0 : 1;
}
