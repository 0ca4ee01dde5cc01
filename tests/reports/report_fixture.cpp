#include "tests/reports/report_fixture.h"

#include <algorithm>

void ReportTest::SetUp() {
  // As the main menu leaves the screen when it runs an item.
  FillArea(1, 1, 80, 25, kBackdropColours, kBackdropShade);
  CursorOff();
  NotePoolInMemory();
}

int ReportTest::AddPerson(std::string_view name, int points) {
  PersonRecord& person = thePool.persons[++thePool.personCount];
  person.name = name;
  person.points = static_cast<int16_t>(points);
  return thePool.personCount;
}

int ReportTest::AddPlayer(std::string_view name, int team, int points) {
  PlayerRecord& player = thePool.players[++thePool.playerCount];
  player.name = name;
  player.team = static_cast<int16_t>(team);
  player.points = static_cast<int16_t>(points);
  player.active = true;
  return thePool.playerCount;
}

void ReportTest::AddPick(int person, std::string_view name, int team) {
  PersonRecord& record = thePool.persons[person];
  int pick = 1;
  while (pick <= kMaxPicks && record.picks[pick].length != 0) ++pick;
  record.picks[pick] = name;
  record.pickTeams[pick] = static_cast<int16_t>(team);
  thePool.picksPerPerson = static_cast<int16_t>(std::max<int>(thePool.picksPerPerson, pick));
}

void ReportTest::AddPagingKeys(HeadlessBackend& keys, int lines) {
  for (int page = 1; page * 18 < lines; ++page) keys.AddKeys({kContinueKey});
  keys.AddKeys({kCloseKey});
}

void ReportTest::RunAndExpectPoolUntouched(void (*report)()) {
  const PoolState before = thePool;
  report();
  EXPECT_TRUE(thePool == before) << "the report changed the pool";
  EXPECT_FALSE(poolChanged);
  EXPECT_TRUE(poolInMemory);
}

int ScreensAtKeyNumbers::WaitForKey(int timeoutMs) {
  const auto kept = kept_.find(KeysTaken() + 1);
  if (kept != kept_.end()) kept->second = TheScreen();
  return HeadlessBackend::WaitForKey(timeoutMs);
}
