/*
 * Checks the leaders list by running ShowPoolLeaders on a small pool with scripted keys and
 * comparing screen contents. Each test adds its people and queues its keys before the call, since
 * the view takes a key at the end of each page. Where a page has to be seen as it stood at a key,
 * RecordScreens comes first and ScreenAtKey fetches it; the other tests read the screen left after
 * the call. List lines fill rows 6 to 23, and the message is on row 24.
 */
#include "reports/leaders_screen.h"

#include <string>

#include "tests/reports/report_fixture.h"

namespace {

class LeadersScreenTest : public ReportTest {
 protected:
  // People "Person 1" to "Person <count>" with totals that fall by one from count.
  static void PeopleWithFallingTotals(int count) {
    for (int n = 1; n <= count; ++n) AddPerson("Person " + std::to_string(n), count - n);
  }
};

TEST_F(LeadersScreenTest, OnePersonIsASingleLineOnRow6ThenTheClosingMessage) {
  AddPerson("Anna Berg", 12);
  backend.RecordScreens();
  backend.AddKeys({kCloseKey});
  RunAndExpectPoolUntouched(ShowPoolLeaders);

  ASSERT_EQ(backend.KeysTaken(), 1u);
  const ScreenBuffer& screen = backend.ScreenAtKey(kCloseKey);
  // The arguments are left column, top row, right column and bottom row. A picture starts and ends
  // with a line break, which is why the raw string opens and closes on lines of its own.
  EXPECT_EQ(GlyphPicture(screen, 1, 1, 50, 7), R"(
╔═════════════════════════════════════════════════
║                             Hockey Pool Leaders 
║                                                 
║Name                         Points Accumulated  
║                                                 
║1. Anna Berg                        12           
║                                                 
)");
  // One character stands for the colour of one cell. The title's colour covers columns 31 to 49
  // only, exactly the 19 characters of its text, so the blanks around it keep the panel's colour.
  EXPECT_EQ(ForegroundPicture(screen, 1, 1, 50, 7), R"(
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB4444444444444444444B
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BEEEEBBBBBBBBBBBBBBBBBBBBBBBBBEEEEEEEEEEEEEEEEEEBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
)");
  EXPECT_EQ(BackgroundPicture(screen, 1, 1, 80, 1), "\n" + std::string(80, '1') + "\n");
  EXPECT_EQ(GlyphPicture(screen, 1, 23, 40, 25), R"(
║                                       
║Press any key to return to Main Menu.  
╚═══════════════════════════════════════
)");
  EXPECT_TRUE(ShowsMessage(screen, {24, 2, "Press any key to return to Main Menu.", {14, 4}},
                           kPanelSide, kPanelBlank + kPanelBlank));
  EXPECT_EQ(OpenPanelCount(), 1) << "the main menu discards the panel";
}

// Carl Dahl is added before Anna Berg, so the tie at 7 would come out the other way round if it
// were settled by name. Bo Ek is added last and still leads, because the total counts first.
TEST_F(LeadersScreenTest, EqualTotalsAreListedInPersonOrderNumbered1And2) {
  AddPerson("Carl Dahl", 7);
  AddPerson("Anna Berg", 7);
  AddPerson("Bo Ek", 9);
  backend.AddKeys({kCloseKey});
  RunAndExpectPoolUntouched(ShowPoolLeaders);
  EXPECT_EQ(Picture(2, 6, 40, 9), R"(
1. Bo Ek                            9  
2. Carl Dahl                        7  
3. Anna Berg                        7  
                                       
)");
}

// The person with no points is added first, so listing people in the order of entry would fail
// here.
TEST_F(LeadersScreenTest, AZeroTotalComesAfterEveryPositiveOne) {
  AddPerson("Zero Total", 0);
  AddPerson("One Point", 1);
  backend.AddKeys({kCloseKey});
  ShowPoolLeaders();
  EXPECT_EQ(Row(6, 2, 40), "1. One Point                        1  ");
  EXPECT_EQ(Row(7, 2, 40), "2. Zero Total                       0  ");
}

// The number and the name of 30 characters fill columns 2 to 34, and the total still starts in
// column 38, as it does after the short name. 32767 is the largest 16-bit total and shows that
// five digits fit.
TEST_F(LeadersScreenTest, ALongNameAndANegativeTotalKeepTheirColumns) {
  AddPerson("Abcdefghij Klmnopqrst Uvwxyzab", -3);  // 30 characters
  AddPerson("Top", 32767);
  backend.AddKeys({kCloseKey});
  ShowPoolLeaders();
  EXPECT_EQ(Row(6, 2, 44), "1. Top                              32767  ");
  EXPECT_EQ(Row(7, 2, 44), "2. Abcdefghij Klmnopqrst Uvwxyzab   -3     ");
}

struct LeaderPagingCase {
  const char* what;
  int people;
  int pages;
  // Equals 6 + (people - 1) mod 18: 18 people end on row 23, 19 on row 6 again, and 30 on row 6 +
  // 11 = 17.
  int lastRow;  // of the last person, on the last page
};

class LeaderPaging : public LeadersScreenTest,
                     public ::testing::WithParamInterface<LeaderPagingCase> {};

TEST_P(LeaderPaging, EighteenPeopleAPage) {
  const LeaderPagingCase& paging = GetParam();
  PeopleWithFallingTotals(paging.people);
  backend.RecordScreens();
  AddPagingKeys(backend, paging.people);
  RunAndExpectPoolUntouched(ShowPoolLeaders);

  // One key is taken for each page, the last of them being the close key. None may be left over,
  // or the view would have shown fewer pages than expected.
  EXPECT_EQ(backend.KeysTaken(), static_cast<size_t>(paging.pages));
  EXPECT_EQ(backend.KeysLeft(), 0u);
  for (int page = 1; page < paging.pages; ++page) {
    // The second argument picks the occurrence of that key, counted from 1, so here it equals the
    // page number.
    const ScreenBuffer& full = backend.ScreenAtKey(kContinueKey, page);
    EXPECT_TRUE(ShowsMessage(full, {24, 2, "Press any key to continue.", {14, 4}}));
    // RowText takes the row first and then the columns. Columns 2 to 4 hold two digits and the
    // full stop, as in "18." at the foot of the first page.
    EXPECT_EQ(RowText(full, 23, 2, 4), IntToText(page * 18) + ".");
  }
  const ScreenBuffer& last = backend.ScreenAtKey(kCloseKey);
  const std::string lastLine = IntToText(paging.people) + ". Person " + IntToText(paging.people);
  // The text starts in column 2, so its last column is 1 plus its length: "30. Person 30" has 13
  // characters and ends in column 14.
  EXPECT_EQ(RowText(last, paging.lastRow, 2, 1 + static_cast<int>(lastLine.size())), lastLine);
  EXPECT_TRUE(ShowsMessage(last, {24, 2, "Press any key to return to Main Menu.", {14, 4}}));
  EXPECT_EQ(RowText(last, 4, 2, 5), "Name") << "the headers stay";
}

INSTANTIATE_TEST_SUITE_P(People, LeaderPaging,
                         ::testing::Values(LeaderPagingCase{"one person", 1, 1, 6},
                                           LeaderPagingCase{"seventeen people", 17, 1, 22},
                                           LeaderPagingCase{"exactly eighteen", 18, 1, 23},
                                           LeaderPagingCase{"nineteen", 19, 2, 6},
                                           LeaderPagingCase{"thirty", 30, 2, 17}),
                         NamedByWhat());

// Eighteen people fill the page exactly, and nobody follows. A check for a full page alone would
// ask to continue and then show an empty second page, so the view must also know whether another
// person is left.
TEST_F(LeadersScreenTest, ExactlyEighteenPeopleNeverShowTheContinueMessage) {
  PeopleWithFallingTotals(18);
  backend.RecordScreens();
  backend.AddKeys({kCloseKey});
  ShowPoolLeaders();
  // Stops the test here if more than one key was taken, as the picture below describes a single
  // page.
  ASSERT_EQ(backend.ScreensAtKeys().size(), 1u);
  EXPECT_EQ(GlyphPicture(backend.ScreenAtKey(kCloseKey), 1, 22, 40, 24), R"(
║17. Person 17                       1  
║18. Person 18                       0  
║Press any key to return to Main Menu.  
)");
}

TEST_F(LeadersScreenTest, TheNineteenthPersonStartsRow6OfASecondPage) {
  PeopleWithFallingTotals(19);
  backend.RecordScreens();
  AddPagingKeys(backend, 19);
  ShowPoolLeaders();

  // The first page ends with person 18 on row 23, directly above the message, and person 19 must
  // not appear on it.
  EXPECT_EQ(GlyphPicture(backend.ScreenAtKey(kContinueKey), 1, 22, 40, 24), R"(
║17. Person 17                       2  
║18. Person 18                       1  
║Press any key to continue.             
)");
  const ScreenBuffer& second = backend.ScreenAtKey(kCloseKey);
  EXPECT_EQ(GlyphPicture(second, 1, 1, 50, 8), R"(
╔═════════════════════════════════════════════════
║                             Hockey Pool Leaders 
║                                                 
║Name                         Points Accumulated  
║                                                 
║19. Person 19                       0            
║                                                 
║                                                 
)");
  // The rows below the only entry must be cleared of the first page's people, right across the
  // panel. RowText gives the raw screen bytes, where \xBA is the double vertical line of code page
  // 437: one at each side and 78 blanks between them make 80 columns.
  for (int row = 7; row <= 23; ++row)
    EXPECT_EQ(RowText(second, row, 1, 80), "\xBA" + std::string(78, ' ') + "\xBA") << row;
  EXPECT_EQ(ForegroundPicture(second, 1, 5, 80, 5), "\n" + std::string(80, 'B') + "\n");
}

// Carl Dahl and Bo Ek tie at 3, so an ordering that left ties to chance, or that rearranged the
// people themselves, could show them differently the second time.
TEST_F(LeadersScreenTest, TwoViewsInARowListInTheSameOrder) {
  AddPerson("Carl Dahl", 3);
  AddPerson("Anna Berg", 5);
  AddPerson("Bo Ek", 3);
  AddPerson("Dan Fors", 8);
  backend.RecordScreens();
  // One close key for each of the two views; both are queued before the first one runs.
  backend.AddKeys({kCloseKey, kCloseKey});
  RunAndExpectPoolUntouched(ShowPoolLeaders);
  RunAndExpectPoolUntouched(ShowPoolLeaders);
  const ScreenBuffer& first = backend.ScreenAtKey(kCloseKey, 1);
  const ScreenBuffer& second = backend.ScreenAtKey(kCloseKey, 2);
  EXPECT_EQ(GlyphPicture(first, 2, 6, 40, 9), R"(
1. Dan Fors                         8  
2. Anna Berg                        5  
3. Carl Dahl                        3  
4. Bo Ek                            3  
)");
  // Compares all 80 columns and 25 rows, so anything the first view left behind on the second
  // would show as well.
  EXPECT_EQ(GlyphPicture(second, 1, 1, 80, 25), GlyphPicture(first, 1, 1, 80, 25));
  EXPECT_EQ(thePool.persons[1].name.Text(), "Carl Dahl") << "the people keep their order";
}

}  // namespace
