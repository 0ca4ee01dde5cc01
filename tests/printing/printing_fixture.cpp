#include "tests/printing/printing_fixture.h"

#include <fstream>
#include <iterator>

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
  pool.personCount = 11;
  pool.picksPerPerson = 1;
  pool.playerCount = 1;
  for (int i = 1; i <= pool.personCount; ++i) {
    pool.persons[i].name = people[i - 1].name;
    pool.persons[i].points = people[i - 1].points;
    pool.persons[i].picks[1] = "Solo Player";
    pool.persons[i].pickTeams[1] = 1;
  }
  pool.players[1].name = "Solo Player";
  pool.players[1].team = 1;
  return pool;
}

PoolState HundredScorersPool() {
  PoolState pool;
  pool.personCount = 1;
  pool.picksPerPerson = 1;
  pool.playerCount = 100;
  pool.persons[1].name = "Owner";
  pool.persons[1].picks[1] = "Player 1";
  pool.persons[1].pickTeams[1] = 1;
  for (int16_t p = 1; p <= pool.playerCount; ++p) {
    PlayerRecord& player = pool.players[p];
    player.name =
        p == 50 ? std::string("Alexandre Christopher Daigneau") : "Player " + std::to_string(p);
    player.team = static_cast<int16_t>(1 + (p - 1) / 5);
    player.points = p;
    player.active = player.team != 1;
  }
  return pool;
}

PoolState PersonPool() {
  PoolState pool;
  pool.personCount = 2;
  pool.picksPerPerson = 3;
  pool.playerCount = 3;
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
  for (int p = 1; p <= 3; ++p) {
    PlayerRecord& player = pool.players[p];
    player.name = roster[p - 1].name;
    player.team = roster[p - 1].team;
    player.active = true;
    for (int column = 0; column < kCategoryCount; ++column)
      player.stats[kDisplayOrder[column]] = roster[p - 1].counts[column];
  }
  PersonRecord& ann = pool.persons[1];
  ann.name = "Ann Lee";
  ann.points = 57;
  const int ownPicks[] = {2, 3, 1};
  for (int k = 1; k <= 3; ++k) {
    ann.picks[k] = pool.players[ownPicks[k - 1]].name;
    ann.pickTeams[k] = pool.players[ownPicks[k - 1]].team;
  }
  PersonRecord& bob = pool.persons[2];
  bob.name = "Bob Orr";
  bob.points = 9;
  for (int k = 1; k <= 3; ++k) {
    bob.picks[k] = pool.players[1].name;
    bob.pickTeams[k] = pool.players[1].team;
  }
  return pool;
}

PoolState HostileNamesPool() {
  PoolState pool = PersonPool();
  pool.persons[1].name =
      "\x1b]2;Owned\x07"
      "Ann Lee";
  pool.persons[2].name = "Bob\fOrr\r";
  pool.players[1].name = "Al\xff";
  for (PersonRecord& person : pool.persons.items)
    for (ShortName& pick : person.picks.items)
      if (pick.Text() == "Al") pick = pool.players[1].name.Text();
  return pool;
}

::testing::AssertionResult OnlyPlainLines(const std::string& bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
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
  std::ifstream file(std::string(PUCKTALLY_EXPECTED_REPORTS) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file.good()) << "no expected report " << name;
  return std::string(std::istreambuf_iterator<char>(file), {});
}
