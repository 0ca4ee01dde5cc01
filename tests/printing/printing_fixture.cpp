/*
 * Builds pools in memory by adding players, people and picks by index, then sets points, teams and
 * names directly. HostileNamesPool starts from PersonPool and patches entries by number, so it
 * depends on the order in which PersonPool adds them. OnlyPlainLines and ExpectedReport serve to
 * check the printed bytes.
 */
#include "tests/printing/printing_fixture.h"

#include <fstream>
#include <iterator>

#include "tests/support/pool_builder.h"

PoolState ElevenLeadersPool() {
  struct Person {
    const char* name;
    int16_t points;
  };
  const Person people[] = {
      {"Bob Orr", 45}, {"Ann Lee", 120}, {"Christopher Chelios Stevensons", 77},
      {"Dee", 0},      {"Ed Mio", 45},   {"Fay Wray", 88},
      {"Gus", 12},     {"Hal Gill", 9},  {"Ida Lupino", 60},
      {"Jo", 3},       {"Kim", 1},
  };
  PoolState pool;
  const int solo = AddPlayer(pool, "Solo Player", 1);
  pool.players[solo].active = false;  // out of the playoffs, which no list of people shows
  for (const Person& from : people) {
    const int person = AddPerson(pool, from.name);
    pool.persons[person].points = from.points;
    AddPickOf(pool, person, solo);
  }
  return pool;
}

PoolState HundredScorersPool() {
  PoolState pool;
  for (int p = 1; p <= 100; ++p) {
    // Integer division puts five players on each team: 1 to 5 on team 1, 6 to 10 on team 2, and 96
    // to 100 on team 20.
    PlayerRecord& player = pool.players[AddPlayer(
        pool,
        p == 50 ? std::string("Alexandre Christopher Daigneau") : "Player " + std::to_string(p),
        1 + (p - 1) / 5)];
    player.points = static_cast<int16_t>(p);
    player.active = player.team != 1;
  }
  AddPickOf(pool, AddPerson(pool, "Owner"), 1);
  return pool;
}

PoolState PersonPool() {
  PoolState pool;
  for (StatCategory category : kStorageOrder) pool.rules.enabled[category] = true;
  struct Player {
    const char* name;
    int16_t team;
    // In the order of the printed columns: goals, assists, unassisted, short-handed,
    // power play, overtime, shutouts.
    int16_t counts[kCategoryCount];
  };
  const Player roster[] = {
      {"Al", 1, {7, 8, 1, 2, 3, 0, 0}},
      {"Wayne Gretzky", 10, {3, 12, 0, 0, 0, 0, 0}},
      {"Patrick Roy", 11, {0, 1, 0, 0, 0, 2, 4}},
  };
  for (const Player& from : roster) {
    PlayerRecord& player = pool.players[AddPlayer(pool, from.name, from.team)];
    // The counts stand in printed order but the stats are indexed by category, so kDisplayOrder
    // turns each column into its category.
    for (int column = 0; column < kCategoryCount; ++column)
      player.stats[kDisplayOrder[column]] = from.counts[column];
  }
  const int ann = AddPerson(pool, "Ann Lee");
  pool.persons[ann].points = 57;
  for (int player : {2, 3, 1}) AddPickOf(pool, ann, player);
  const int bob = AddPerson(pool, "Bob Orr");
  pool.persons[bob].points = 9;
  // Bob takes the same player three times, so his picks hold duplicates.
  for (int pick = 1; pick <= 3; ++pick) AddPickOf(pool, bob, 1);
  return pool;
}

PoolState HostileNamesPool() {
  PoolState pool = PersonPool();
  // The literal is split because a hex escape takes every hex digit that follows: joined up, \x07
  // would swallow the A of Ann.
  pool.persons[1].name =
      "\x1b]2;Owned\x07"
      "Ann Lee";
  pool.persons[2].name = "Bob\fOrr\r";
  pool.players[1].name = "Al\xff";
  // A pick keeps its own text of the name, so renaming the player does not reach it. Ann has one
  // pick of Al and Bob has three.
  for (PersonRecord& person : pool.persons.items)
    for (ShortName& pick : person.picks.items)
      if (pick.Text() == "Al") pick = pool.players[1].name.Text();
  return pool;
}

::testing::AssertionResult OnlyPlainLines(const std::string& bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    // A CR counts as a line end only with an LF right after it, and both are then skipped. A lone
    // CR or LF falls through to the range check and fails, being below 32.
    const bool lineEnd = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
    if (lineEnd) {
      ++i;
      continue;
    }
    if (c < 32 || c > 126)
      return ::testing::AssertionFailure() << "byte " << int{c} << " at " << i << " in\n" << bytes;
  }
  return ::testing::AssertionSuccess();
}

std::string ExpectedReport(const std::string& name) {
  // Binary mode keeps each CR LF as stored. A missing file records a test failure and gives an
  // empty string, and the test goes on.
  std::ifstream file(std::string(PUCKTALLY_EXPECTED_REPORTS) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.good()) << "no expected report " << name;
  return std::string(std::istreambuf_iterator<char>(file), {});
}
