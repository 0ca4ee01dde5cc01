/*
 * Fills the pool that the report tests read and checks that a report changed nothing in it. The
 * builder calls carry :: because the members of the same name would otherwise hide them.
 */
#include "tests/reports/report_fixture.h"

#include "tests/support/pool_builder.h"

void ReportTest::SetUp() {
  // As the main menu leaves the screen when it runs an item.
  FillArea(1, 1, 80, 25, kBackdropColours, kBackdropShade);
  CursorOff();
  NotePoolInMemory();
}

int ReportTest::AddPerson(std::string_view name, int points) {
  const int person = ::AddPerson(thePool, name);
  thePool.persons[person].points = static_cast<int16_t>(points);
  return person;
}

int ReportTest::AddPlayer(std::string_view name, int team, int points) {
  const int player = ::AddPlayer(thePool, name, team);
  thePool.players[player].points = static_cast<int16_t>(points);
  return player;
}

void ReportTest::AddPick(int person, std::string_view name, int team) {
  ::AddPick(thePool, person, name, team);
}

void ReportTest::AddPagingKeys(HeadlessBackend& keys, int lines) {
  // A page holds 18 lines: 120 lines need six continue keys, since 6 * 18 is 108, and up to 18
  // lines need none.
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
  // KeysTaken counts the keys already taken, so the one awaited now is one higher. The screen is
  // copied before the wait, as it stands when that key is asked for.
  const auto kept = kept_.find(KeysTaken() + 1);
  if (kept != kept_.end()) kept->second = TheScreen();
  return HeadlessBackend::WaitForKey(timeoutMs);
}
