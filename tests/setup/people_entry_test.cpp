/*
 * Types people and their picks into EnterPeopleAndPicks and checks both the screens shown on the
 * way and the names and teams left in thePool. A test first sets the pool's size, then queues all
 * its keys, then runs the entry, which reads the keys without a pause. Screens are looked up
 * afterwards by the key that was taken while they showed, so tests use letters that occur once
 * where they need a certain moment. Some tests go on to CollectDistinctPlayers to see which names
 * count as one player.
 */
#include "setup/people_entry.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "pool/pool_state.h"
#include "setup/roster.h"
#include "tests/setup/setup_test_support.h"
#include "tests/support/toolkit_fixture.h"
#include "ui/keys.h"

namespace {

// The two messages differ in the blanks after the first full stop, two here and one in the pick's,
// and the tests compare them exactly.
constexpr const char* kBadPersonName = "Inappropriate data.  Hit any key and enter again.";
constexpr const char* kBadPickName = "Inappropriate data. Hit any key and enter again.";

class PeopleEntryTest : public ToolkitTest {
 protected:
  // The cursor is hidden beforehand, so that a visible one during entry is the entry's own doing.
  // Screens must be recorded from here on for the tests to look them up.
  void SetUp() override {
    ClearArea(1, 1, 80, 25, kPanelColours);
    CursorOff();
    backend.RecordScreens();
  }
  // Sets the two counts directly in the global pool; they decide how many names are asked for, so
  // the queued keys must match them.
  static void SizePool(int people, int picks) {
    thePool.personCount = static_cast<int16_t>(people);
    thePool.picksPerPerson = static_cast<int16_t>(picks);
  }
};

TEST_F(PeopleEntryTest, AsksForTheNameUnderTheHeadingWithTheCursorShown) {
  SizePool(1, 1);
  AddPeopleKeys(backend, {{"ann", {{"bo", 3}}}});
  EnterPeopleAndPicks();
  // The screen as it stood when the key was taken, before the letter was shown, so the field is
  // still all underscores.
  const ScreenBuffer& name = backend.ScreenAtKey('a');
  EXPECT_EQ(GlyphPicture(name, 1, 2, 70, 7), R"(
                                Create New Pool                       
                                                                      
 Set Up People and Hockey Players                                     
 --------------------------------                                     
                                                                      
 Enter name of person # 1 in pool :  ______________________________   
)");
  // Colours are drawn as one hexadecimal digit per cell: B is 11 and E is 14, the numbers checked
  // for the pick's prompt below.
  EXPECT_EQ(ForegroundPicture(name, 32, 2, 48, 2), "\nBBBBBBBBBBBBBBBBB\n");
  EXPECT_EQ(ForegroundPicture(name, 2, 4, 3, 5), "\n22\n22\n");
  // 34 cells of prompt from column 2, two blanks, then the 30 cells of the field from column 38 to
  // 67.
  EXPECT_EQ(ForegroundPicture(name, 1, 7, 70, 7),
            "\nB" + std::string(34, 'E') + "BB" + std::string(30, 'E') + "BBB\n");
  EXPECT_EQ(name.cursorColumn, 38);
  EXPECT_EQ(name.cursorRow, 7);
  EXPECT_NE(name.cursorShape, CursorShape::Hidden);
  const ScreenBuffer& pick = backend.ScreenAtKey('b');
  EXPECT_EQ(RowText(pick, 7, 1, 40), " Enter name of hockey player # 1 :   ___");
  // The pick's prompt has the colour 11 where the person's has 14; the field is 14 in both.
  EXPECT_EQ(ForegroundOf(pick.At(2, 7).attribute), 11);
  EXPECT_EQ(ForegroundOf(pick.At(38, 7).attribute), 14);
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Hidden) << "hidden again at the end";
  EXPECT_EQ(Picture(2, 6, 79, 24), BlankPicture(78, 19)) << "cleared after the person";
}

TEST_F(PeopleEntryTest, AnnouncesThePicksWithTheNameJoinedToAnS) {
  SizePool(1, 1);
  AddPeopleKeys(backend, {{"wAYNE gretzky", {{"x", 1}}}});
  EnterPeopleAndPicks();
  const ScreenBuffer& announcement = backend.ScreenShowing("Prepare to enter");
  // The name appears as it is stored, with its capitals set right, and the s follows without an
  // apostrophe.
  const std::string text = "Prepare to enter Wayne Gretzkys hockey player picks.";
  // The range takes in one cell before and one after the text, so a blank on either side is
  // checked too.
  EXPECT_EQ(RowText(announcement, 10, 1, 2 + static_cast<int>(text.size())), " " + text + " ");
  EXPECT_EQ(ForegroundPicture(announcement, 1, 10, 3, 10), "\nBFF\n");
  EXPECT_EQ(BackgroundPicture(announcement, 1, 10, 3, 10), "\n111\n");
  EXPECT_EQ(RowText(backend.ScreenAtKey('x'), 10, 2, 79), std::string(78, ' '))
      << "the announcement is taken off";
  EXPECT_EQ(thePool.persons[1].name.Text(), "Wayne Gretzky");
}

struct RefusedName {
  const char* what;
  bool person;  // the person's name, or else the pick's
  std::vector<int> keys;
};

class RefusedNames : public PeopleEntryTest, public ::testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedNames, ShowTheirOwnMessageAndAskAgain) {
  const RefusedName& entry = GetParam();
  SizePool(1, 1);
  // The '!' answers the message, and as no name contains it, it also marks the screen on which the
  // message stood.
  const auto typeRefused = [&] {
    for (int key : entry.keys) backend.AddKeys({key});
    backend.AddKeys({'!'});
  };
  // The refused keys go just before the good entry of the same kind. In between, "Cy" is the
  // person's name and the space takes off the announcement; after the pick and its team, the last
  // space answers the closing message.
  if (entry.person) typeRefused();
  backend.AddText("Cy\r");
  backend.AddKeys({kKeySpace});
  if (!entry.person) typeRefused();
  backend.AddText("Di\r4\r");
  backend.AddKeys({kKeySpace});
  EnterPeopleAndPicks();

  EXPECT_EQ(thePool.persons[1].name.Text(), "Cy");
  EXPECT_EQ(thePool.persons[1].picks[1].Text(), "Di");
  EXPECT_EQ(thePool.persons[1].pickTeams[1], 4);
  const ScreenBuffer& message = backend.ScreenAtKey('!');
  const std::string text = entry.person ? kBadPersonName : kBadPickName;
  EXPECT_TRUE(ShowsMessage(message, {24, 2, text, {14, 4}}, kPanelBlank, kPanelBlank));
  const ScreenBuffer& askedAgain = ScreenAfter('!');
  EXPECT_EQ(RowText(askedAgain, 7, 2, 24),
            entry.person ? "Enter name of person # " : "Enter name of hockey pl");
  // The field starts afresh: letters typed before Esc are not offered again.
  EXPECT_EQ(RowText(askedAgain, 7, 38, 67), std::string(30, '_'));
  EXPECT_EQ(RowText(askedAgain, 24, 2, 51), std::string(50, ' ')) << "the message is taken off";
}

INSTANTIATE_TEST_SUITE_P(EnterPeopleAndPicks, RefusedNames,
                         ::testing::Values(RefusedName{"EmptyPersonName", true, {kKeyEnter}},
                                           RefusedName{
                                               "EscInPersonName", true, {'A', 'l', kKeyEsc}},
                                           RefusedName{"EmptyPickName", false, {kKeyEnter}},
                                           RefusedName{"EscInPickName", false, {'B', kKeyEsc}}),
                         NamedByWhat());

// What counts for refusal is an empty field, not an empty look: blanks are characters and are not
// trimmed.
TEST_F(PeopleEntryTest, ANameOfBlanksIsANameAndIsKeptAsTyped) {
  SizePool(1, 1);
  AddPeopleKeys(backend, {{"   ", {{"  ", 2}}}});
  EnterPeopleAndPicks();
  EXPECT_EQ(thePool.persons[1].name.Text(), "   ");
  EXPECT_EQ(thePool.persons[1].picks[1].Text(), "  ");
  // The search throws when no recorded screen shows the text, so this proves that no name was
  // refused.
  EXPECT_THROW(backend.ScreenShowing("Inappropriate data"), std::logic_error);
}

TEST_F(PeopleEntryTest, ANameFieldTakesAtMostThirtyCharacters) {
  SizePool(1, 1);
  const std::string typed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ";  // 36
  AddPeopleKeys(backend, {{typed, {{typed, 2}}}});
  EnterPeopleAndPicks();
  EXPECT_EQ(thePool.persons[1].name.length, kShortNameLength);
  EXPECT_EQ(thePool.persons[1].picks[1].length, kShortNameLength);
  // The 26 small letters and ABCD make up the 30. Those four are stored small because they stand
  // inside a word.
  EXPECT_EQ(thePool.persons[1].name.Text(), "Abcdefghijklmnopqrstuvwxyzabcd") << "the first 30";
  EXPECT_EQ(thePool.persons[1].picks[1].Text(), "Abcdefghijklmnopqrstuvwxyzabcd");
}

TEST_F(PeopleEntryTest, PersonTenHasALongerPromptWithTheFieldInItsPlace) {
  SizePool(10, 1);
  std::vector<TypedPerson> people;
  // Only the tenth name has a z, so that key finds the tenth prompt.
  for (int i = 1; i <= 10; ++i) people.push_back({i == 10 ? "zed" : "p", {{"q", 1}}});
  AddPeopleKeys(backend, people);
  EnterPeopleAndPicks();
  const ScreenBuffer& tenth = backend.ScreenAtKey('z');
  // The second digit uses up one of the two blanks before the field, which stays at column 38.
  EXPECT_EQ(RowText(tenth, 7, 1, 40), " Enter name of person # 10 in pool : ___");
  EXPECT_EQ(tenth.cursorColumn, 38);
  EXPECT_EQ(thePool.persons[10].name.Text(), "Zed");
}

TEST_F(PeopleEntryTest, EachPickClearsTheLastListAndTheLastListStaysBehindTheClosingMessage) {
  SizePool(1, 2);
  AddPeopleKeys(backend, {{"ann", {{"bo", 3}, {"cy", 17}}}});
  EnterPeopleAndPicks();
  const ScreenBuffer& secondPick = backend.ScreenAtKey('c');
  EXPECT_EQ(RowText(secondPick, 7, 2, 34), "Enter name of hockey player # 2 :");
  EXPECT_EQ(RowText(secondPick, 8, 2, 79), std::string(78, ' ')) << "the list is wiped";
  EXPECT_EQ(RowText(secondPick, 22, 2, 79), std::string(78, ' '));
  // The first space took off the announcement of the picks, the second answers the closing
  // message.
  const ScreenBuffer& closing = backend.ScreenAtKey(kKeySpace, 2);
  EXPECT_EQ(RowText(closing, 8, 12, 63), "                     Hockey Teams                   ");
  EXPECT_EQ(RowText(closing, 22, 12, 31), "Which team ? [#] 17 ");
  EXPECT_TRUE(ShowsMessage(closing, {24, 2, "Press any key to continue.", {14, 4}}, kPanelBlank,
                           kPanelBlank));
  EXPECT_EQ(thePool.persons[1].pickTeams[1], 3);
  EXPECT_EQ(thePool.persons[1].pickTeams[2], 17);
}

TEST_F(PeopleEntryTest, OnePickEachGivesOnePromptAndOneListPerPerson) {
  SizePool(2, 1);
  AddPeopleKeys(backend, {{"ann", {{"bo", 3}}}, {"cy", {{"di", 4}}}});
  EnterPeopleAndPicks();
  // Counts the Enter keys taken while both the first pick's prompt and the team prompt show. The
  // check for Enter keeps the team's digit, typed on the same screen, from being counted as well.
  int pickPrompts = 0;
  for (const auto& taken : backend.ScreensAtKeys())
    if (RowText(taken.screen, 7, 2, 32) == "Enter name of hockey player # 1" &&
        RowText(taken.screen, 22, 12, 28) == "Which team ? [#] " && taken.key == '\r')
      ++pickPrompts;
  EXPECT_EQ(pickPrompts, 2) << "one team entry confirmed per person";
  EXPECT_THROW(backend.ScreenShowing("Enter name of hockey player # 2"), std::logic_error);
  EXPECT_EQ(thePool.persons[2].picks[1].Text(), "Di");
}

// The entry does not look for doubles; it stores each pick in its own place.
TEST_F(PeopleEntryTest, TheSamePickTwiceIsStoredTwice) {
  SizePool(1, 2);
  AddPeopleKeys(backend, {{"ann", {{"bo bo", 3}, {"BO BO", 3}}}});
  EnterPeopleAndPicks();
  EXPECT_EQ(thePool.persons[1].picks[1].Text(), "Bo Bo");
  EXPECT_EQ(thePool.persons[1].picks[2].Text(), "Bo Bo");
  EXPECT_EQ(thePool.persons[1].pickTeams[2], 3);
}

struct TwoTypings {
  const char* what;
  const char* first;
  const char* second;
  const char* stored;  // what the first is stored as
  int players;
};

class Capitals : public PeopleEntryTest, public ::testing::WithParamInterface<TwoTypings> {};

TEST_P(Capitals, DecideWhetherTwoTypedNamesAreOnePlayer) {
  SizePool(2, 1);
  // Both picks have team 6, so the names alone decide whether there are one or two players.
  AddPeopleKeys(backend, {{"ann", {{GetParam().first, 6}}}, {"bo", {{GetParam().second, 6}}}});
  EnterPeopleAndPicks();
  CollectDistinctPlayers();
  EXPECT_EQ(thePool.persons[1].picks[1].Text(), GetParam().stored);
  EXPECT_EQ(thePool.playerCount, GetParam().players);
}

// A letter is stored as a capital at the start, after a blank and after a digit, so "2nd line"
// becomes "2Nd Line". After a hyphen, an apostrophe or another letter it is stored small. Names
// that differ in their blanks stay different.
INSTANTIATE_TEST_SUITE_P(
    EnterPeopleAndPicks, Capitals,
    ::testing::Values(
        TwoTypings{"AllCapitalsAndAllSmallAreOne", "WAYNE GRETZKY", "wayne gretzky",
                   "Wayne Gretzky", 1},
        TwoTypings{"TwoBlanksBetweenTheWordsAreTwo", "wayne gretzky", "wayne  gretzky",
                   "Wayne Gretzky", 2},
        TwoTypings{"CapitalsInsideAWordAreOne", "MacInnis", "macinnis", "Macinnis", 1},
        TwoTypings{"AfterAHyphenAreOne", "jean-guy", "Jean-Guy", "Jean-guy", 1},
        TwoTypings{"AfterAnApostropheAreOne", "o'connor", "O'Connor", "O'connor", 1},
        TwoTypings{"AfterADigitAreOne", "2nd line", "2ND LINE", "2Nd Line", 1},
        TwoTypings{"ABlankMissingAfterAFullStopIsTwo", "st. louis", "st.louis", "St. Louis", 2}),
    NamedByWhat());

}  // namespace
