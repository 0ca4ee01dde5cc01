/*
 * Compares what the reports send to the fixture's printer with expected reports, byte for byte.
 * The leaders and scorers reports are called directly with a pool, while the person report mostly
 * goes through the printer menu, driven by typed keys. The menu takes no pool as an argument, so
 * each test sets up thePool before it runs.
 */
#include "printing/printed_reports.h"

#include <string>
#include <vector>

#include "pool/pool_state.h"
#include "printing/printer_menu.h"
#include "tests/printing/printing_fixture.h"
#include "tests/support/case_name.h"
#include "ui/keys.h"

namespace {

class PrintedReportTest : public PrintingTest {
 protected:
  // The person report as the printer menu's item asks for it and prints it: F3, the
  // name typed, Enter, the keys after, then Esc out of the menu.
  void PrintTyped(const char* typed, const std::vector<int>& after = {}) {
    // The whole dialogue is queued up front, because PrinterMenu returns only once the closing Esc
    // has been taken.
    backend.AddKeys({'3'});
    backend.AddText(typed);
    backend.AddKeys({kKeyEnter});
    for (int key : after) backend.AddKeys({key});
    backend.AddKeys({kKeyEsc});
    PrinterMenu();
  }
};

TEST_F(PrintedReportTest, PoolLeadersOfElevenPeopleGiveTheirReportByteForByte) {
  thePool = ElevenLeadersPool();
  PrintPoolLeaders(thePool);
  EXPECT_EQ(printer.Bytes(), ExpectedReport("pool_leaders_eleven.txt"));
  EXPECT_EQ(backend.KeysTaken(), 0u) << "the report asks nothing";
}

TEST_F(PrintedReportTest, PoolLeadersOfOnePersonAreTheHeaderOneLineAndTheClosingBlank) {
  thePool = ElevenLeadersPool();
  // The other people stay in the array behind the count, so the report has to stop at personCount
  // and not at the first unused slot.
  thePool.personCount = 1;
  thePool.persons[1].name = "Solo";
  thePool.persons[1].points = 7;
  PrintPoolLeaders(thePool);
  EXPECT_EQ(printer.Bytes(), ExpectedReport("pool_leaders_one.txt"));
}

TEST_F(PrintedReportTest, TopScorersOfAHundredPlayersGiveTheirReportByteForByte) {
  thePool = HundredScorersPool();
  PrintTopScorers(thePool);
  EXPECT_EQ(printer.Bytes(), ExpectedReport("top_scorers_hundred.txt"));
}

TEST_F(PrintedReportTest, ReportsLeaveThePoolAsItWas) {
  thePool = PersonPool();
  const PoolState before = thePool;
  PrintPoolLeaders(thePool);
  PrintTopScorers(thePool);
  PrintTyped("Ann Lee");
  EXPECT_TRUE(thePool == before);
  // The flag is checked apart from the contents, since it could be raised without any change to
  // them.
  EXPECT_FALSE(poolChanged);
}

TEST_F(PrintedReportTest, NamesHoldingOtherBytesArePrintedWithQuestionMarksInTheirPlace) {
  thePool = HostileNamesPool();
  PrintPoolLeaders(thePool);
  PrintTopScorers(thePool);
  // The person report is called by person number here, so no name has to be typed to find its
  // owner.
  PrintPersonReport(thePool, PickPlayers(thePool), 1);
  PrintPersonReport(thePool, PickPlayers(thePool), 2);
  const std::string printed = printer.Bytes();
  EXPECT_TRUE(OnlyPlainLines(printed));
  for (const char* name : kPrintedHostileNames)
    EXPECT_NE(printed.find(name), std::string::npos) << name;
  EXPECT_NE(printed.find("Al?                                 7    8"), std::string::npos)
      << "the name keeps its width, so the counts stay in their columns";
}

struct PersonCase {
  const char* what;
  const char* typed;
  // Applied to a fresh PersonPool before printing. It is a plain function pointer, so the lambdas
  // in the table cannot capture anything.
  void (*change)(PoolState&);
  const char* expected;
};

// The fixture is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PersonReports : public PrintedReportTest, public ::testing::WithParamInterface<PersonCase> {};

// The cases type the name with four different mixes of capitals, so the search has to ignore case.
TEST_P(PersonReports, PrintTheStoredNameAndTheEnabledColumns) {
  thePool = PersonPool();
  GetParam().change(thePool);
  PrintTyped(GetParam().typed);
  EXPECT_EQ(printer.Bytes(), ExpectedReport(GetParam().expected));
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PersonReports,
    ::testing::Values(
        PersonCase{"all seven categories typed in capitals", "ANN LEE", [](PoolState&) {},
                   "person_all_categories.txt"},
        PersonCase{"no category typed in small letters", "ann lee",
                   [](PoolState& pool) {
                     for (StatCategory category : kStorageOrder)
                       pool.rules.enabled[category] = false;
                   },
                   "person_no_categories.txt"},
        PersonCase{"shutouts disabled", "Ann Lee",
                   [](PoolState& pool) { pool.rules.enabled[StatCategory::Shutouts] = false; },
                   "person_no_shutouts.txt"},
        PersonCase{"a count of five characters touches the next", "aNN lEE",
                   [](PoolState& pool) { pool.players[1].stats[StatCategory::Assists] = 12345; },
                   "person_wide_count.txt"}),
    NamedByWhat());

TEST_F(PrintedReportTest, APersonNotFoundGetsTheMessageAndNothingIsPrinted) {
  thePool = PersonPool();
  // The x answers the message, and the screen kept for that key is the one that shows it.
  PrintTyped("Nobody", {'x'});
  EXPECT_TRUE(ShowsMessage(backend.ScreenAtKey('x'),
                           {25, 2, "Person Not FOUND! Hit any key to continue.", {14, 4}}));
  EXPECT_EQ(printer.Bytes(), "");
}

TEST_F(PrintedReportTest, OfTwoPeopleWithTheSameNameTheFirstIsPrinted) {
  thePool = PersonPool();
  // Person 2 now matches as well. The expected report is the one for the unchanged pool, so the
  // search has to stop at the lower slot.
  thePool.persons[2].name = "Ann Lee";
  PrintTyped("ann lee");
  EXPECT_EQ(printer.Bytes(), ExpectedReport("person_all_categories.txt"));
}

TEST_F(PrintedReportTest, APickWithoutItsPlayerShowsNoCounts) {
  thePool = PersonPool();
  // Only the middle one of three picks is redirected, which lets the rows before and after it show
  // that they keep their counts.
  thePool.persons[2].pickTeams[2] = 2;  // no Al plays for Detroit
  PrintTyped("Bob Orr");
  // The row without a player keeps the blanks after the name and the one before the line end, and
  // leaves out the seven counts between them.
  const std::string al = "TOR Al" + std::string(34, ' ') + "7    8    1    2    3    0    0 \r\n";
  const std::string missing = "DET Al" + std::string(34, ' ') + " \r\n";
  EXPECT_NE(printer.Bytes().find(al + missing + al), std::string::npos) << printer.Bytes();
}

}  // namespace
