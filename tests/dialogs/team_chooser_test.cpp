/*
 * Scripted keys drive ChooseTeam, and the tests check the number it returns together with the
 * screen it draws. Keys are queued before the call, because the dialog takes them while it runs. A
 * test that looks at the screen of an earlier moment must also call RecordScreens first, then pick
 * that moment by the key taken in it. The tests cover the look of the list, the two-character
 * field, entries refused with a message, and both ends of the accepted range, 1 and 24.
 */
#include "dialogs/team_chooser.h"

#include <string>
#include <vector>

#include "pool/teams.h"
#include "tests/support/toolkit_fixture.h"

namespace {

// The dots, colour 7 on 1, recur in the expected pictures and in the look of the cells beside the
// message, so a different fill means changing those as well.
class ChooseTeamTest : public ToolkitTest {
 protected:
  void SetUp() override {
    // A caller's screen under the list, so that what the dialog leaves alone shows.
    FillArea(1, 1, 80, 25, 7, 1, '.');
  }
};

TEST_F(ChooseTeamTest, DrawsTheListWithItsOwnSpellingAndLeavesItOnTheScreen) {
  backend.AddText("8\r");
  EXPECT_EQ(ChooseTeam(), 8);
  // The lookup gives "Winnipeg" while the list below shows "Winnepeg". Both spellings are
  // expected, so drawing the list from the looked-up names would fail this test.
  EXPECT_EQ(LookupTeam(8).teamName, "Winnipeg Jets");
  EXPECT_EQ(LookupTeam(8).teamCode, "WIN");
  // The area is one cell wider than the panel on each side: the panel covers columns 12 to 63 and
  // rows 8 to 22, and the rim of dots shows that nothing is drawn beyond it.
  EXPECT_EQ(Picture(11, 7, 64, 23), R"(
......................................................
.                     Hockey Teams                   .
. 1. Toronto Maple Leafs      13. Buffalo Sabres     .
. 2. Detroit Red Wings        14. Quebec Nordiques   .
. 3. Chicago Blackhawks       15. Hartford Whalers   .
. 4. Minnesota Stars          16. New York Islanders .
. 5. St. Louis Blues          17. New Jersey Devils  .
. 6. Edmonton Oilers          18. Washington Capitals.
. 7. Calgary Flames           19. Pittsburgh Penguins.
. 8. Winnepeg Jets            20. New York Rangers   .
. 9. Vancouver Canucks        21. Philadelphia Flyers.
.10. Los Angeles Kings        22. Ottawa Senators    .
.11. Montreal Canadiens       23. San Jose Sharks    .
.12. Boston Bruins            24. Tampa Lightning    .
.                                                    .
.Which team ? [#] 8                                  .
......................................................
)");
  // One hexadecimal digit stands for each cell's colour: E (14) for the title row, F (15) for the
  // list and prompt, and B (11) for the two cells of the field.
  EXPECT_EQ(Foregrounds(11, 7, 64, 23), R"(
777777777777777777777777777777777777777777777777777777
7EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE7
7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
7FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
7FFFFFFFFFFFFFFFFFBBFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
777777777777777777777777777777777777777777777777777777
)");
  EXPECT_EQ(Backgrounds(11, 7, 64, 23), R"(
111111111111111111111111111111111111111111111111111111
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
144444444444444444444444444444444444444444444444444441
111111111111111111111111111111111111111111111111111111
)");
}

TEST_F(ChooseTeamTest, TheFieldHoldsTwoCharactersRightAfterThePrompt) {
  backend.RecordScreens();
  backend.AddText("123\r");
  EXPECT_EQ(ChooseTeam(), 12) << "a third character does not fit";
  // The screen is the one before the key acts, so at '3' the field already holds "12" and is full.
  const ScreenBuffer& full = backend.ScreenAtKey('3');
  EXPECT_EQ(RowText(full, 22, 12, 31), "Which team ? [#] 12 ");
  // The prompt starts at column 12 and "Which team ? [#] " is 17 characters long, so the field
  // takes columns 29 and 30 and the cursor stands at 31.
  EXPECT_EQ(full.cursorColumn, 31) << "the cursor waits in the prompt's blank after the field";
  EXPECT_EQ(full.cursorRow, 22);
}

struct TeamEntry {
  const char* what;
  std::vector<int> keys;  // what is typed before the number that is then accepted
};

class RefusedTeams : public ChooseTeamTest, public ::testing::WithParamInterface<TeamEntry> {};

// The queue holds the refused entry, '!' to dismiss the message, then "7" and Enter for the second
// asking. Getting 7 back shows that the dialog asked again instead of returning the refused entry.
TEST_P(RefusedTeams, ShowTheMessageAndAskAgainOnAFreshlyBlankedRow) {
  backend.RecordScreens();
  for (int key : GetParam().keys) backend.AddKeys({key});
  backend.AddKeys({'!'});  // the key that ends the message
  backend.AddText("7\r");
  EXPECT_EQ(ChooseTeam(), 7);

  const ScreenBuffer& message = backend.ScreenAtKey('!');
  // The message fills columns 12 to 56. Of the three dots after "key", the first is its own full
  // stop and the other two are the backdrop at 57 and 58.
  EXPECT_EQ(GlyphPicture(message, 11, 23, 58, 24), R"(
.Number must be between 1 and 24. Hit any key...
................................................
)");
  const CellsLook dot = Cells(".", {7, 1});
  EXPECT_TRUE(ShowsMessage(
      message, {23, 12, "Number must be between 1 and 24. Hit any key.", {14, 4}}, dot, dot + dot));
  const ScreenBuffer& askedAgain = backend.ScreenAtKey('7');
  // Before '7' acts the field shows two underscores and nothing of the refused entry, and the row
  // is blank from there to column 63.
  EXPECT_EQ(RowText(askedAgain, 22, 12, 63),
            "Which team ? [#] __                                 ");
  EXPECT_EQ(RowText(askedAgain, 23, 11, 58), std::string(48, '.')) << "the message is taken off";
  EXPECT_EQ(Row(22, 12, 63), "Which team ? [#] 7                                  ");
}

// Zero and 25 lie just outside the range. In the Esc row the 4 would be a valid team by itself, so
// its refusal shows that Esc does not accept what was typed.
INSTANTIATE_TEST_SUITE_P(
    ChooseTeam, RefusedTeams,
    ::testing::Values(TeamEntry{"Zero", {'0', '\r'}}, TeamEntry{"TwentyFive", {'2', '5', '\r'}},
                      TeamEntry{"MinusThree", {'-', '3', '\r'}}, TeamEntry{"Empty", {'\r'}},
                      TeamEntry{"Letters", {'a', 'b', '\r'}}, TeamEntry{"Esc", {'4', 27}}),
    NamedByWhat());

class AcceptedTeams : public ChooseTeamTest, public ::testing::WithParamInterface<int> {};

TEST_P(AcceptedTeams, ReturnAtOnceWithoutAMessage) {
  backend.RecordScreens();
  backend.AddText(std::to_string(GetParam()) + "\r");
  EXPECT_EQ(ChooseTeam(), GetParam());
  // No key is queued to dismiss a message, and row 23, where one would appear, must still be all
  // dots.
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(Row(23, 11, 64), std::string(54, '.')) << "row 23 is left as it was";
}

INSTANTIATE_TEST_SUITE_P(ChooseTeam, AcceptedTeams, ::testing::Values(1, 24),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // A plain int has no text to name the case by, so the name is built
                           // here: 24 becomes "Team24".
                           return "Team" + std::to_string(info.param);
                         });

}  // namespace
