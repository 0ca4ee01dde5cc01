/*
 * Feeds scripted keys to an in-memory backend, runs ShowPersonStats on a small fixed pool and
 * compares the screen cell by cell. The keys are queued before the call, because the report runs
 * from prompt to closing message inside it. What is gone by the time it returns, such as the
 * prompt or a message, is looked up in the recorded screens by the key that was awaited, so
 * RecordScreens has to come before the run. The found person's panel stays open, so it can also be
 * read from the live screen afterwards.
 */
#include "reports/person_stats_screen.h"

#include <string>
#include <utility>
#include <vector>

#include "pool/teams.h"
#include "tests/reports/report_fixture.h"

namespace {

constexpr const char* kNotFound = "Person Not FOUND! Hit any key to continue.";
// The two blanks after the full stop are part of the compared text.
constexpr const char* kEscRefused = "Inappropriate Response.  Hit any key to continue.";

class PersonStatsScreenTest : public ReportTest {
 protected:
  // Bo Ek (person 1) and Anna Berg (person 2); Anna's picks: Wayne Gretzky of Edmonton,
  // Patrick Roy of Montreal (eliminated) and a pick with no player in the roster.
  void SetUp() override {
    // The base draws the backdrop that the prompt pictures expect around the boxes, and notes the
    // pool as in memory, which RunAndExpectPoolUntouched checks later.
    ReportTest::SetUp();
    Enable({StatCategory::Goals, StatCategory::Assists, StatCategory::Shutouts});
    const int gretzky = AddPlayer("Wayne Gretzky", 6, 0);
    Counts(gretzky, {{StatCategory::Goals, 12}, {StatCategory::Assists, 30}});
    thePool.players[gretzky].stats[StatCategory::PowerPlay] = 5;  // not enabled: not shown
    const int roy = AddPlayer("Patrick Roy", 11, 0);
    Counts(roy, {{StatCategory::Assists, 1}, {StatCategory::Shutouts, 4}});
    // Being eliminated must not hide him: his line is still expected with the counts 0, 1 and 4.
    thePool.players[roy].active = false;
    // Bo comes first and shares a pick with Anna, so a search that stopped at person 1 would show
    // a total of 3 instead of 57.
    AddPick(AddPerson("Bo Ek", 3), "Patrick Roy", 11);
    const int anna = AddPerson("Anna Berg", 57);
    AddPick(anna, "Wayne Gretzky", 6);
    AddPick(anna, "Patrick Roy", 11);
    // With no roster entry to take counts from, this line shows code and name and leaves the
    // columns blank, whereas a known player without shutouts gets a 0.
    AddPick(anna, "Nobody Known", 3);
  }

  static void Enable(const std::vector<StatCategory>& categories) {
    // Clearing first makes a second call replace the set from SetUp. Without it the overtime test
    // would still show assists and shutouts.
    thePool.rules.enabled = {};
    for (StatCategory category : categories) thePool.rules.enabled[category] = true;
  }
  static void Counts(int player, std::initializer_list<std::pair<StatCategory, int16_t>> counts) {
    // Categories that are not listed keep their value, so a test can add a count to a player
    // filled in SetUp.
    for (const auto& [category, count] : counts) thePool.players[player].stats[category] = count;
  }
  // Answers the name prompt. An empty name queues Enter alone. The key that closes the next
  // message is left to the test.
  void Type(std::string_view name) {
    backend.AddText(name);
    backend.AddKeys({kKeyEnter});
  }
};

TEST_F(PersonStatsScreenTest, ThePromptIsDrawnStraightOntoTheBackdrop) {
  backend.RecordScreens();
  Type("x");
  // No one is called x, so this key answers the not-found message and lets the report return.
  backend.AddKeys({kCloseKey});
  ShowPersonStats();

  // A screen is recorded before its key takes effect, so at 'x' the field is still empty.
  const ScreenBuffer& asking = backend.ScreenAtKey('x');
  // The box covers columns 29 to 50 and rows 5 to 7. The picture adds two columns and one row of
  // backdrop on each side, so a frame or shadow would show as a difference.
  EXPECT_EQ(GlyphPicture(asking, 27, 4, 52, 8), R"(
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒                      ▒▒
▒▒ Display Person Stats ▒▒
▒▒                      ▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)");
  // Colour pictures give one hex digit per cell: 2 for the box text, F for the backdrop around it.
  EXPECT_EQ(ForegroundPicture(asking, 27, 5, 52, 6), R"(
FF2222222222222222222222FF
FF2222222222222222222222FF
)");
  EXPECT_EQ(BackgroundPicture(asking, 27, 5, 52, 6), R"(
11444444444444444444444411
11444444444444444444444411
)");
  EXPECT_EQ(GlyphPicture(asking, 10, 14, 68, 18), R"(
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒                                                       ▒▒
▒▒ Enter name of person : ______________________________ ▒▒
▒▒                                                       ▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)");
  // The 55 cells are the box's columns 12 to 66. Label and underscores share one colour.
  EXPECT_EQ(ForegroundPicture(asking, 10, 16, 68, 16), "\nFF" + std::string(55, 'B') + "FF\n");
  EXPECT_EQ(BackgroundPicture(asking, 10, 16, 68, 16), "\n11" + std::string(55, '1') + "11\n");
  EXPECT_NE(asking.cursorShape, CursorShape::Hidden);
  // The label starts at column 13 and is 23 characters long with its last blank, so the field
  // begins at 13 + 23 = 36.
  EXPECT_EQ(asking.cursorColumn, 36);
  EXPECT_EQ(asking.cursorRow, 16);
}

// One scripted answer to the prompt, used for names that are found and names that are not; what
// becomes the test's name.
struct FoundCase {
  const char* what;
  const char* typed;
};

class NameFound : public PersonStatsScreenTest, public ::testing::WithParamInterface<FoundCase> {};

TEST_P(NameFound, WhateverTheCapitalsTheStoredNameIsShown) {
  Type(GetParam().typed);
  backend.AddKeys({kCloseKey});
  RunAndExpectPoolUntouched(ShowPersonStats);
  // The report returns with its panel open, so the rows below come from the live screen.
  EXPECT_EQ(OpenPanelCount(), 1);
  // Row takes the row first, then the first and last column, while Fg and Bg take the column
  // first. The literal is split after \xCD because the A of Anna is a hex digit and would be read
  // into the escape.
  EXPECT_EQ(Row(1, 35, 46),
            "\xCD"
            "Anna Berg"
            "\xCD\xCD");
  EXPECT_EQ(Fg(36, 1), 14);
  EXPECT_EQ(Bg(44, 1), 1);
  EXPECT_EQ(Row(4, 2, 18), "EDM Wayne Gretzky");
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Hidden);
}

INSTANTIATE_TEST_SUITE_P(Typed, NameFound,
                         ::testing::Values(FoundCase{"in capitals", "ANNA BERG"},
                                           FoundCase{"in small letters", "anna berg"},
                                           FoundCase{"with capitals turned round", "aNNA bERG"},
                                           FoundCase{"as stored", "Anna Berg"}),
                         NamedByWhat());

class NameNotFound : public PersonStatsScreenTest,
                     public ::testing::WithParamInterface<FoundCase> {};

TEST_P(NameNotFound, GivesTheMessageAtRow25AndNoPanel) {
  backend.RecordScreens();
  Type(GetParam().typed);
  backend.AddKeys({kCloseKey});
  RunAndExpectPoolUntouched(ShowPersonStats);

  // No key left over means the message took the closing key and nothing else waited.
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(OpenPanelCount(), 0);
  const ScreenBuffer& message = backend.ScreenAtKey(kCloseKey);
  // The message starts at row 25, column 2, in colour 14 on 4. The last two arguments are the
  // cells next to it: one of backdrop on the left, two on the right.
  EXPECT_TRUE(ShowsMessage(message, {25, 2, "Person Not FOUND! Hit any key to continue.", {14, 4}},
                           kBackdropCell, kBackdropCell + kBackdropCell));
  EXPECT_EQ(RowText(message, 6, 30, 49), "Display Person Stats") << "the prompt is left standing";
  EXPECT_EQ(Row(25), std::string(80, '\xB1')) << "the message gives the backdrop back";
  EXPECT_EQ(TheScreen().cursorShape, CursorShape::Hidden);
}

// The whole name has to match: a first word is not enough, and a trailing blank is not trimmed
// away.
INSTANTIATE_TEST_SUITE_P(Typed, NameNotFound,
                         ::testing::Values(FoundCase{"nothing", ""},
                                           FoundCase{"a name no one has", "Carl Dahl"},
                                           FoundCase{"the first word only", "anna"},
                                           FoundCase{"a blank after the name", "anna berg "}),
                         NamedByWhat());

TEST_F(PersonStatsScreenTest, EscIsRefusedAndTheFieldIsAskedAgainEmpty) {
  backend.RecordScreens();
  backend.AddText("Ann");
  // The x answers the refusal and must not reach the field. No typed name here contains it, so it
  // also finds that screen.
  backend.AddKeys({kKeyEsc, 'x'});
  Type("anna berg");
  backend.AddKeys({kCloseKey});
  RunAndExpectPoolUntouched(ShowPersonStats);

  const ScreenBuffer& refused = backend.ScreenAtKey('x');
  EXPECT_TRUE(ShowsMessage(refused, {25, 2, kEscRefused, {14, 4}}, kBackdropCell,
                           kBackdropCell + kBackdropCell));
  // "Ann" has a capital A, so the first small a is the start of the second typing, when the field
  // must be empty again.
  const ScreenBuffer& askedAgain = backend.ScreenAtKey('a', 1);
  EXPECT_EQ(RowText(askedAgain, 16, 36, 65), std::string(30, '_'));
  EXPECT_EQ(RowText(askedAgain, 25, 1, 80), std::string(80, '\xB1'));
  EXPECT_EQ(Row(1, 36, 44), "Anna Berg");
}

TEST_F(PersonStatsScreenTest, EnabledCategoriesStandFiveApartFromColumn40WithTheirCounts) {
  backend.RecordScreens();
  Type("anna berg");
  backend.AddKeys({kCloseKey});
  RunAndExpectPoolUntouched(ShowPersonStats);

  const ScreenBuffer& shown = backend.ScreenAtKey(kCloseKey);
  // Goal, Asst and Shut start at columns 40, 45 and 50, with the counts left-aligned under them.
  // Gretzky's 5 in the category that is not enabled must not appear.
  EXPECT_EQ(GlyphPicture(shown, 1, 1, 56, 7), R"(
╔══════════════════════════════════Anna Berg════════════
║Hockey Players :                      Goal Asst Shut   
║                                                       
║EDM Wayne Gretzky                     12   30   0      
║MON Patrick Roy                       0    1    4      
║CHI Nobody Known                                       
║                                                       
)");
  EXPECT_EQ(ForegroundPicture(shown, 1, 1, 56, 6), R"(
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBEEEEEEEEEBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BEEEBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BEEEBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BEEEBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
)");
  // The whole of row 24 is checked: side, 29 characters of total and 19 blanks fill columns 1 to
  // 49, the message 50 to 73, then 6 blanks and the side at 80.
  EXPECT_TRUE(ShowsMessage(shown, {24, 50, "Hit any key to continue.", {14, 4}},
                           kPanelSide + Cells("Total Points Accumulated : 57", {4, 1}) +
                               Cells(std::string(19, ' '), {11, 1}),
                           Cells(std::string(6, ' '), {11, 1}) + kPanelSide));
}

TEST_F(PersonStatsScreenTest, TheOvertimeHeaderStartsOneColumnRightOfItsCounts) {
  Enable({StatCategory::Goals, StatCategory::Overtime});
  // Player 1 is Gretzky, the first one added in SetUp; his 12 goals stay. The count 2 stands at
  // column 45 and OT at 46.
  Counts(1, {{StatCategory::Overtime, 2}});
  Type("anna berg");
  backend.AddKeys({kCloseKey});
  ShowPersonStats();
  EXPECT_EQ(Picture(40, 2, 50, 4), R"(
Goal  OT   
           
12   2     
)");
}

TEST_F(PersonStatsScreenTest, TwentyPicksFillRows4To23AndTheTotalFollowsOnRow24) {
  Enable(std::vector<StatCategory>(kDisplayOrder.begin(), kDisplayOrder.end()));
  const int full = AddPerson("Full Card", 321);
  for (int pick = 1; pick <= kMaxPicks; ++pick) {
    const std::string name = "Pick " + std::to_string(pick);
    const int player = AddPlayer(name, pick, pick);
    // Tens give the pick and units the category, so a misplaced count can be recognised. Pick 1
    // reads 12, 11, 13 because the display order puts goals ahead of assists, unlike the enum
    // values.
    for (StatCategory category : kDisplayOrder)
      thePool.players[player].stats[category] =
          static_cast<int16_t>(pick * 10 + static_cast<int>(category));
    AddPick(full, name, pick);
  }
  Type("full card");
  backend.AddKeys({kCloseKey});
  RunAndExpectPoolUntouched(ShowPersonStats);

  // Pictures are UTF-8, so the side takes three bytes here, while Row gives one byte per cell.
  EXPECT_EQ(Picture(1, 2, 80, 2), "\n\xE2\x95\x91Hockey Players :" + std::string(22, ' ') +
                                      "Goal Asst Unat Shrt Powr  OT  Shut" + std::string(6, ' ') +
                                      "\xE2\x95\x91\n");
  EXPECT_EQ(Picture(1, 3, 74, 5), R"(
║                                                                         
║TOR Pick 1                            12   11   13   14   15   16   17   
║DET Pick 2                            22   21   23   24   25   26   27   
)");
  for (int pick = 1; pick <= kMaxPicks; ++pick) {
    const std::string line = std::string(LookupTeam(pick).teamCode) + " Pick " + IntToText(pick);
    // Pick 1 is on row 4 and pick 20 on row 23. "TOR Pick 1" has 10 characters, so it ends at
    // column 11.
    EXPECT_EQ(Row(pick + 3, 2, 1 + static_cast<int>(line.size())), line) << "pick " << pick;
  }
  // Row 24 is blank after the total because the closing message has been taken off by now.
  EXPECT_EQ(Picture(1, 22, 74, 25), R"(
║PIT Pick 19                           192  191  193  194  195  196  197  
║NYR Pick 20                           202  201  203  204  205  206  207  
║Total Points Accumulated : 321                                           
╚═════════════════════════════════════════════════════════════════════════
)");
}

TEST_F(PersonStatsScreenTest, OfTwoPeopleWithOneNameTheFirstIsShown) {
  // This second Anna is person 3 with one pick and 99 points, so a third pick and a total of 57
  // can only come from person 2.
  AddPick(AddPerson("Anna Berg", 99), "Wayne Gretzky", 6);
  Type("ANNA BERG");
  backend.AddKeys({kCloseKey});
  ShowPersonStats();
  EXPECT_EQ(Row(6, 2, 17), "CHI Nobody Known") << "person 2's third pick";
  EXPECT_EQ(Row(24, 2, 30), "Total Points Accumulated : 57");
}

}  // namespace
