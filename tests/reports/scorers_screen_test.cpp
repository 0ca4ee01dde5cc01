/*
 * Runs ShowTopScorers on rosters made by each test and checks order, columns and paging. A page
 * shows 18 players on rows 6 to 23, with a message on row 24 that differs between the last page
 * and those before it. The key script must therefore fit the roster size, which AddPagingKeys
 * works out for the long lists. Those lists come from RosterRankedInOrder, and CodeOf repeats its
 * team rule to predict the code on a line.
 */
#include "reports/scorers_screen.h"

#include <string>

#include "pool/teams.h"
#include "tests/reports/report_fixture.h"

namespace {

class ScorersScreenTest : public ReportTest {
 protected:
  // Players "Player 1" to "Player <count>" on team n mod 24 + 1, with points that never
  // rise from one to the next, so the list keeps roster order: position p is player p.
  static void RosterRankedInOrder(int count, int playersPerPoint) {
    // Integer division makes groups with equal points: with 600 players and 3 per point, player 1
    // gets 599 / 3 = 199, player 595 gets 1 and player 600 gets 0. Within a group the expected
    // order rests on ties keeping roster order.
    for (int n = 1; n <= count; ++n)
      AddPlayer("Player " + std::to_string(n), n % kTeamCount + 1, (count - n) / playersPerPoint);
  }
  // Has to follow the team rule of RosterRankedInOrder: player 99 is on team 99 mod 24 + 1 = 4,
  // which is MIN.
  static std::string CodeOf(int player) {
    return std::string(LookupTeam(player % 24 + 1).teamCode);
  }
};

TEST_F(ScorersScreenTest, OnePlayersLineHasItsFourColumns) {
  AddPlayer("Wayne Gretzky", 6, 9);
  backend.RecordScreens();
  backend.AddKeys({kCloseKey});
  RunAndExpectPoolUntouched(ShowTopScorers);

  // One key taken means a single page that went straight to the closing message.
  ASSERT_EQ(backend.KeysTaken(), 1u);
  const ScreenBuffer& screen = backend.ScreenAtKey(kCloseKey);
  EXPECT_EQ(GlyphPicture(screen, 1, 1, 56, 7), R"(
╔═══════════════════════════════════════════════════════
║                        Hockey Player Scoring Leaders  
║                                                       
║Rk Tm  Hockey Player Name                 Total Points 
║                                                       
║1. EDM Wayne Gretzky                            9      
║                                                       
)");
  // On the player's row only the team code, columns 5 to 7, has colour 14.
  EXPECT_EQ(ForegroundPicture(screen, 1, 2, 56, 6), R"(
BBBBBBBBBBBBBBBBBBBBBBBBB44444444444444444444444444444BB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBEEEBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
)");
  EXPECT_EQ(BackgroundPicture(screen, 1, 2, 56, 6),
            "\n" + std::string(56, '1') + "\n" + std::string(56, '1') + "\n" +
                std::string(56, '1') + "\n" + std::string(56, '1') + "\n" + std::string(56, '1') +
                "\n");
  EXPECT_TRUE(ShowsMessage(screen, {24, 2, "Press any key to return to Main Menu.", {14, 4}}));
}

TEST_F(ScorersScreenTest, EqualPointsKeepRosterOrder) {
  // The two scores alternate in the roster, so each tied pair has to be moved together without
  // being swapped.
  AddPlayer("Al Ames", 1, 5);
  AddPlayer("Bo Burt", 2, 7);
  AddPlayer("Cy Cole", 3, 5);
  AddPlayer("Di Dunn", 4, 7);
  backend.AddKeys({kCloseKey});
  RunAndExpectPoolUntouched(ShowTopScorers);
  EXPECT_EQ(Picture(2, 6, 52, 10), R"(
1. DET Bo Burt                                  7  
2. MIN Di Dunn                                  7  
3. TOR Al Ames                                  5  
4. CHI Cy Cole                                  5  
                                                   
)");
}

TEST_F(ScorersScreenTest, AnEliminatedPlayerIsListedWithHisPoints) {
  AddPlayer("Still Playing", 1, 10);
  const int out = AddPlayer("Knocked Out", 2, 15);
  // He has the higher score, so leaving him out or ranking him last would change both rows.
  thePool.players[out].active = false;
  backend.AddKeys({kCloseKey});
  RunAndExpectPoolUntouched(ShowTopScorers);
  EXPECT_EQ(Row(6, 2, 52), "1. DET Knocked Out                              15 ");
  EXPECT_EQ(Row(7, 2, 52), "2. TOR Still Playing                            10 ");
}

TEST_F(ScorersScreenTest, FromRank100TheCodeCoversTheFullStop) {
  RosterRankedInOrder(120, 1);
  backend.RecordScreens();
  AddPagingKeys(backend, 120);
  ShowTopScorers();
  // Page 6 holds the positions 91 to 108; 99 and 100 stand on rows 14 and 15.
  const ScreenBuffer& page6 = backend.ScreenAtKey(kContinueKey, 6);
  // The rank starts at column 2 and the code at column 5. "99." ends at column 4, but the full
  // stop of rank 100 would fall on column 5, where the code stands. The literals are split because
  // the digits of the rank would otherwise be read into the hex escape.
  EXPECT_EQ(GlyphPicture(page6, 1, 14, 20, 15),
            "\n\xE2\x95\x91"
            "99." +
                CodeOf(99) +
                " Player 99   \n"
                "\xE2\x95\x91"
                "100" +
                CodeOf(100) + " Player 100  \n");
  EXPECT_EQ(ForegroundPicture(page6, 1, 14, 20, 15), R"(
BBBBEEEBBBBBBBBBBBBB
BBBBEEEBBBBBBBBBBBBB
)");
  EXPECT_EQ(RowText(page6, 6, 2, 4), "91.");
  EXPECT_EQ(RowText(page6, 23, 2, 4), "108");
}

TEST_F(ScorersScreenTest, SixHundredPlayersOverThirtyFourPages) {
  RosterRankedInOrder(kMaxPlayers, 3);
  ScreensAtKeyNumbers keys;  // records no screen but these four
  // These are the first page, the one where rank 100 appears, the last full page and the final
  // one.
  for (size_t keyNumber : {1u, 6u, 33u, 34u}) keys.Keep(keyNumber);
  AddPagingKeys(keys, kMaxPlayers);
  {
    // The report takes its keys from this backend instead of the fixture's own.
    ScopedBackend installed(keys);
    RunAndExpectPoolUntouched(ShowTopScorers);
  }
  EXPECT_EQ(keys.KeysTaken(), 34u);
  EXPECT_EQ(keys.KeysLeft(), 0u);
  EXPECT_TRUE(keys.ScreensAtKeys().empty());

  EXPECT_EQ(RowText(keys.At(1), 6, 2, 20), "1. " + CodeOf(1) + " Player 1    ");
  EXPECT_EQ(RowText(keys.At(1), 6, 50, 52), "199");
  EXPECT_TRUE(ShowsMessage(keys.At(1), {24, 2, "Press any key to continue.", {14, 4}}));
  EXPECT_EQ(RowText(keys.At(6), 15, 2, 20), "100" + CodeOf(100) + " Player 100  ");
  // 33 full pages hold 33 * 18 = 594 players, so this is the bottom row of page 33.
  EXPECT_EQ(RowText(keys.At(33), 23, 2, 20), "594" + CodeOf(594) + " Player 594  ");
  EXPECT_TRUE(ShowsMessage(keys.At(33), {24, 2, "Press any key to continue.", {14, 4}}));

  const ScreenBuffer& lastPage = keys.At(34);
  EXPECT_EQ(GlyphPicture(lastPage, 1, 4, 56, 6),
            "\n\xE2\x95\x91Rk Tm  Hockey Player Name                 Total Points \n"
            "\xE2\x95\x91" +
                std::string(55, ' ') +
                "\n"
                "\xE2\x95\x91"
                "595" +
                CodeOf(595) + " Player 595" + std::string(31, ' ') + "1      \n");
  EXPECT_EQ(RowText(lastPage, 11, 2, 60), "600" + CodeOf(600) + " Player 600" +
                                              std::string(31, ' ') + "0" + std::string(10, ' '));
  // The last page has six players, on rows 6 to 11. Lines left over from page 33 would show up
  // here.
  for (int row = 12; row <= 23; ++row)
    EXPECT_EQ(RowText(lastPage, row, 2, 79), std::string(78, ' ')) << "row " << row;
  EXPECT_TRUE(ShowsMessage(lastPage, {24, 2, "Press any key to return to Main Menu.", {14, 4}}));
}

}  // namespace
