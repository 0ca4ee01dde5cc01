/*
 * Runs the printer menu on queued keys, with a recording printer and a headless screen in place of
 * the real ones. Keys must be queued before the menu is started, because the call returns only
 * once the menu is left. Afterwards the tests compare the bytes printed, the status reads and
 * resets, and the screen as it stood when a given key was taken. They follow a report from the
 * readiness question through its writes to its finish, with a failure at each stage, and end with
 * a run of the main menu that saves and reloads the pool.
 */
#include "printing/printer_menu.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "store/pool_files.h"
#include "tests/printing/printing_fixture.h"
#include "tests/support/case_name.h"
#include "ui/keys.h"

namespace {

constexpr const char* kPrintFailed = "Error while printing. Please check printer.";

class PrinterMenuTest : public PrintingTest {
 protected:
  // A test that needs another pool assigns thePool in its own body, after this has run.
  void SetUp() override {
    PrintingTest::SetUp();
    thePool = ElevenLeadersPool();
    NotePoolInMemory();
  }
  // Item n stands on row 8 + n, so item 1 is on row 9. Glyph 16 is the arrow in column 23, and
  // background 4 is the highlight's red, read at the first letter of the label.
  static bool HighlightOn(const ScreenBuffer& screen, int item) {
    return screen.At(23, 8 + item).glyph == 16 &&
           BackgroundOf(screen.At(24, 8 + item).attribute) == 4;
  }
  static bool ShowsMenu(const ScreenBuffer& screen) {
    return RowText(screen, 9, 24, 47) == "F1    Print Pool Leaders";
  }
};

TEST_F(PrinterMenuTest, TheRecordHoldsTheFourItemsInTheMainMenusLook) {
  MenuRecord menu;
  BuildPrinterMenu(menu);
  EXPECT_EQ(menu.heading1, "Output To");
  EXPECT_EQ(menu.heading2, "Printer");
  EXPECT_EQ(menu.items[1], "   Print Pool Leaders");
  EXPECT_EQ(menu.items[2], "   Print Top Scoring Players");
  EXPECT_EQ(menu.items[3], "   Print Individuals Statistics");
  EXPECT_EQ(menu.items[4], "   Return to Main Menu");
  EXPECT_EQ(menu.items[5], "");
  EXPECT_EQ(menu.itemCount, 4);
  EXPECT_EQ(menu.columns, 1);
  // The item texts carry no key names; this style puts F1 to F4 in front of them, as the next
  // test's picture shows.
  EXPECT_EQ(menu.labelStyle, LabelStyle::FunctionKey);
  // Left 0 is not the screen's edge: in the picture below the box runs from column 17 to 63, the
  // middle of 80 columns.
  EXPECT_EQ(menu.left, 0);
  EXPECT_EQ(menu.top, 4);
  EXPECT_EQ(menu.boxStyle, BoxStyle::TopBarWithShadow);
  EXPECT_EQ(menu.highlightFg, 15);
  EXPECT_EQ(menu.highlightBg, 4);
  EXPECT_EQ(menu.normalFg, 7);
  EXPECT_EQ(menu.normalBg, 1);
  EXPECT_EQ(menu.frameFg, 11);
  EXPECT_EQ(menu.margin, 5);
  EXPECT_TRUE(menu.allowEsc);
}

TEST_F(PrinterMenuTest, TheMenuStandsOverTheBackdropWithItsShadow) {
  backend.AddKeys({kKeyEsc});
  PrinterMenu();
  const ScreenBuffer& menu = backend.ScreenAtKey(kKeyEsc);
  EXPECT_EQ(GlyphPicture(menu, 15, 3, 64, 15), R"(
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒▒▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▒
▒                    Output To                   ▒
▒                     Printer                    ▒
▒ ───────────────────────────────────────────────▒
▒                                                ▒
▒       ►F1    Print Pool Leaders                ▒
▒        F2    Print Top Scoring Players         ▒
▒        F3    Print Individuals Statistics      ▒
▒        F4    Return to Main Menu               ▒
▒                                                ▒
▒                                              ▒▒▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
)");
  // Backgrounds of columns 15 to 18 on rows 13 and 14: 1 for backdrop and box alike, 0 for the
  // shadow, which falls to the left of the box and below it.
  EXPECT_EQ(BackgroundPicture(menu, 15, 13, 18, 14), R"(
1011
1000
)");
  // Hexadecimal foregrounds from column 23: B (11) is the arrow, F (15) the highlighted first
  // item, 7 the item below it.
  EXPECT_EQ(ForegroundPicture(menu, 23, 9, 30, 10), R"(
BFFFFFFF
77777777
)");
}

struct ReadinessCase {
  const char* what;
  uint8_t status;
  bool prints;
};

class Readiness : public PrinterMenuTest, public ::testing::WithParamInterface<ReadinessCase> {};

TEST_P(Readiness, OnlyTheExactReadyStatusPrintsAndNothingElseShows) {
  printer.status = GetParam().status;
  backend.AddKeys({'1', kKeyEsc});
  PrinterMenu();
  EXPECT_EQ(printer.Bytes(), GetParam().prints ? ExpectedReport("pool_leaders_eleven.txt") : "");
  // A printer that is not ready is not asked again; the user has to choose the report once more.
  EXPECT_EQ(printer.statusReads, 1);
  EXPECT_EQ(backend.KeysTaken(), 2u) << "no message waits for a key";
  const ScreenBuffer& menuAgain = backend.ScreenAtKey(kKeyEsc);
  EXPECT_TRUE(HighlightOn(menuAgain, 1));
  EXPECT_TRUE(menuAgain == backend.ScreenAtKey('1')) << "the menu comes back as it was";
}

// 0xB0, 0x98 and 0xD0 each contain all the bits of 0x90 plus one more, so a check that those bits
// are set would print on them. The status has to be compared as a whole.
INSTANTIATE_TEST_SUITE_P(StatusBytes, Readiness,
                         ::testing::Values(ReadinessCase{"0x90 ready", 0x90, true},
                                           ReadinessCase{"0x10 busy", 0x10, false},
                                           ReadinessCase{"0xB0 paper out", 0xB0, false},
                                           ReadinessCase{"0x98 io error", 0x98, false},
                                           ReadinessCase{"0xD0 acknowledge", 0xD0, false}),
                         NamedByWhat());

// A print system may take its time to say whether it is ready: by then the terminal
// already shows the backdrop, the menu gone, and not the menu still waiting.
TEST_F(PrinterMenuTest, TheBackdropIsShownBeforeTheReadinessIsAsked) {
  struct ScreenWatchingPrinter : RecordingPrinter {
    explicit ScreenWatchingPrinter(HeadlessBackend& shown) : shown(shown) {}
    uint8_t Status() override {
      // Before the first presented frame there is no last one, and back() on an empty list is
      // undefined.
      if (!shown.PresentedFrames().empty()) onDisplay = shown.PresentedFrames().back();
      // The screen as drawn so far, which can be ahead of the last frame presented; the test
      // demands that the two are equal at this moment.
      drawn = TheScreen();
      return RecordingPrinter::Status();
    }
    HeadlessBackend& shown;
    ScreenBuffer onDisplay;
    ScreenBuffer drawn;
  } watching(backend);
  // Declared after the printer it installs, so it is destroyed first and the device never outlives
  // its object.
  ScopedPrinterDevice installed(watching);
  backend.AddKeys({'2', kKeyEsc});
  PrinterMenu();
  // Asserted first because both buffers are filled in Status(); without a call the comparisons
  // below would say nothing.
  ASSERT_EQ(watching.statusReads, 1);
  EXPECT_EQ(watching.drawn.At(24, 9).glyph, 177) << "the backdrop where the menu stood";
  EXPECT_TRUE(watching.onDisplay == watching.drawn) << "all that was drawn is shown";
}

struct LeaveCase {
  const char* what;
  std::vector<int> keys;
};

class Leaving : public PrinterMenuTest, public ::testing::WithParamInterface<LeaveCase> {};

// Each way out is tried in a fresh visit. The one reset belongs to the visit itself, as no report
// is chosen, and the status is not read for leaving.
TEST_P(Leaving, AtOnceResetsThePrinterOnceAndSendsNothing) {
  for (int key : GetParam().keys) backend.AddKeys({key});
  PrinterMenu();
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(printer.resets, 1);
  EXPECT_EQ(printer.statusReads, 0);
  EXPECT_TRUE(printer.reports.empty());
}

// Function keys have consecutive codes, so F1 + 3 is F4. End goes to the last item, where Enter
// chooses the return.
INSTANTIATE_TEST_SUITE_P(
    Keys, Leaving,
    ::testing::Values(LeaveCase{"esc", {kKeyEsc}}, LeaveCase{"right button", {kMouseEsc}},
                      LeaveCase{"digit 4", {'4'}}, LeaveCase{"F4", {kKeyF1 + 3}},
                      LeaveCase{"enter on the last item", {kKeyEnd, kKeyEnter}}),
    NamedByWhat());

TEST_F(PrinterMenuTest, TwoReportsInOneVisitFollowEachOtherWithoutAResetBetween) {
  thePool = HundredScorersPool();
  // One pool has to serve both reports: the players come from the hundred scorers, the persons
  // from the eleven leaders, and the count must cover the rows copied in.
  thePool.personCount = 11;
  for (int i = 1; i <= 11; ++i) thePool.persons[i] = ElevenLeadersPool().persons[i];
  // F1 prints the leaders and the highlight is back on item 1, so one Down and Enter reach item 2.
  // Had it stayed elsewhere, another item would be chosen.
  backend.AddKeys({kKeyF1, kKeyDown, kKeyEnter, kKeyEsc});
  PrinterMenu();
  EXPECT_EQ(printer.resets, 1);
  ASSERT_EQ(printer.reports.size(), 2u);
  EXPECT_EQ(printer.reports[0].title, "Pucktally Pool Leaders");
  EXPECT_EQ(printer.reports[1].title, "Pucktally Top Scoring Players");
  EXPECT_TRUE(printer.reports[0].finished && printer.reports[1].finished);
  EXPECT_EQ(printer.Bytes(),
            ExpectedReport("pool_leaders_eleven.txt") + ExpectedReport("top_scorers_hundred.txt"));
  EXPECT_TRUE(HighlightOn(backend.ScreenAtKey(kKeyDown), 1)) << "after the first report";
  EXPECT_TRUE(HighlightOn(backend.ScreenAtKey(kKeyEsc), 1)) << "after the second report";
}

// Readiness is asked before the name. If the name came first, it would take the Esc queued for the
// menu.
TEST_F(PrinterMenuTest, ThePersonReportOnABusyPrinterAsksForNoName) {
  thePool = PersonPool();
  printer.status = 0x10;
  backend.AddKeys({'3', kKeyEsc});
  PrinterMenu();
  EXPECT_EQ(printer.statusReads, 1);
  EXPECT_EQ(backend.KeysLeft(), 0u) << "Esc went to the menu, not to a name field";
  EXPECT_TRUE(HighlightOn(backend.ScreenAtKey(kKeyEsc), 1));
  EXPECT_NE(RowText(backend.ScreenAtKey(kKeyEsc), 16, 13, 34), "Enter name of person :");
  EXPECT_EQ(printer.Bytes(), "");
}

TEST_F(PrinterMenuTest, ThePersonReportIsPrintedAfterTheNameWithOneStatusRead) {
  thePool = PersonPool();
  backend.AddKeys({'3'});
  backend.AddText("ANN LEE");
  backend.AddKeys({kKeyEnter, kKeyEsc});
  PrinterMenu();
  EXPECT_EQ(printer.statusReads, 1);
  EXPECT_EQ(printer.Bytes(), ExpectedReport("person_all_categories.txt"));
  ASSERT_EQ(printer.reports.size(), 1u);
  EXPECT_EQ(printer.reports[0].title, "Pucktally Individual Statistics");
  EXPECT_TRUE(HighlightOn(backend.ScreenAtKey(kKeyEsc), 1));
  // Columns 13 to 34 are the 22 cells of the prompt; B1 is the backdrop's glyph, 177.
  EXPECT_EQ(RowText(backend.ScreenAtKey(kKeyEsc), 16, 13, 34), std::string(22, '\xB1'))
      << "the name prompt is painted over";
}

TEST_F(PrinterMenuTest, ANameNotFoundBringsTheMenuBackOnItem1) {
  thePool = PersonPool();
  // Two Downs and Enter choose item 3, the second Enter leaves the name empty, and x answers the
  // message.
  backend.AddKeys({kKeyDown, kKeyDown, kKeyEnter, kKeyEnter, 'x', kKeyEsc});
  PrinterMenu();
  EXPECT_TRUE(ShowsMessage(backend.ScreenAtKey('x'),
                           {25, 2, "Person Not FOUND! Hit any key to continue.", {14, 4}}));
  EXPECT_TRUE(HighlightOn(backend.ScreenAtKey(kKeyEsc), 1));
  EXPECT_EQ(printer.Bytes(), "");
}

TEST_F(PrinterMenuTest, AWriteRefusedMidReportAbandonsItWithOneMessage) {
  const std::string whole = ExpectedReport("pool_leaders_eleven.txt");
  const size_t nineLines = whole.find("2. Fay Wray");  // the header and the first entry
  // The printer has room for all before the second entry and 5 bytes more. The next write does not
  // fit and is refused whole, which is why none of those 5 bytes show up in the output.
  printer.capacity = nineLines + 5;  // too little for the second entry's first write
  const PoolState before = thePool;
  backend.AddKeys({'1', 'x', kKeyEsc});
  PrinterMenu();
  EXPECT_EQ(printer.Bytes(), whole.substr(0, nineLines)) << "the lines sent stay";
  EXPECT_EQ(printer.refusedWrites, 1) << "nothing more was tried after the refusal";
  ASSERT_EQ(printer.reports.size(), 1u);
  // An abandoned report is still finished, so the device is not left with one open.
  EXPECT_TRUE(printer.reports[0].finished);
  const ScreenBuffer& message = backend.ScreenAtKey('x');
  EXPECT_TRUE(ShowsMessage(message, {25, 2, kPrintFailed, {14, 4}}, kBackdropCell, kBackdropCell));
  EXPECT_FALSE(ShowsMenu(message));
  const ScreenBuffer& menuAgain = backend.ScreenAtKey(kKeyEsc);
  EXPECT_TRUE(HighlightOn(menuAgain, 1));
  EXPECT_EQ(RowText(menuAgain, 25, 1, 80), std::string(80, '\xB1')) << "the message is gone";
  EXPECT_TRUE(thePool == before);
}

TEST_F(PrinterMenuTest, AReportTheDeviceFailsAsAWholeGetsTheSameMessage) {
  // Here every write is taken and the failure comes at the finish, so the bytes are complete and
  // the message must still appear.
  printer.failReports = true;
  backend.AddKeys({'1', 'x', kKeyEsc});
  PrinterMenu();
  EXPECT_EQ(printer.Bytes(), ExpectedReport("pool_leaders_eleven.txt"));
  EXPECT_TRUE(ShowsMessage(backend.ScreenAtKey('x'), {25, 2, kPrintFailed, {14, 4}}));
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

// The print tools' wait ends when the window is closed: the run ends on the termination
// before the report is shown as failed.
TEST_F(PrinterMenuTest, AReportCutShortByATerminationIsNotShownAsFailed) {
  struct CutShortByATermination : RecordingPrinter {
    explicit CutShortByATermination(HeadlessBackend& backend) : backend(backend) {}
    bool FinishReport() override {
      // The termination arrives while the report is being finished, and the false that follows
      // looks like any failed report. The menu has to act on the termination before it shows the
      // message.
      backend.Terminate();
      return false;
    }
    HeadlessBackend& backend;
  } cutShort(backend);
  const ScopedPrinterDevice installed(cutShort);
  backend.AddKeys({'1', 'x', kKeyEsc});  // where the run would have ended, the test goes on
  PrinterMenu();
  EXPECT_EQ(backend.TerminationsActedOn(), 1);
  // Row 25 is where the message would stand; still all backdrop, it shows that the termination was
  // acted on first.
  EXPECT_EQ(RowText(backend.ScreenAtTermination(), 25), std::string(80, '\xB1'))
      << "the failure is shown";
}

TEST_F(PrinterMenuTest, AfterAFailedReportThePoolIsStillSavedAtQuit) {
  thePool = PersonPool();
  NotePoolChanged();
  const PoolState updated = thePool;
  printer.capacity = 10;
  // 7 opens the printer menu, 2 starts the report that fails after 10 bytes, x answers the message
  // and Esc goes back to the main menu, which the last two keys end.
  backend.AddKeys({'7', '2', 'x', kKeyEsc, '9', 'q'});
  RunMainMenu();
  EXPECT_TRUE(ShowsMessage(backend.ScreenAtKey('x'), {25, 2, kPrintFailed, {14, 4}}));
  // The pool in memory and the run's flags are cleared, so a match below can come only from what
  // LoadPool reads back.
  thePool = PoolState{};
  ResetRunFlags();
  LoadPool();
  EXPECT_TRUE(poolInMemory);
  EXPECT_TRUE(thePool == updated);
}

}  // namespace
