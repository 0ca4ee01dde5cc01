/*
 * Runs the printing functions and compares what reaches the device. The PrinterStreamTest tests
 * use the recording printer that PrintingTest installs: they set its status, capacity or failure
 * flag first, print, and then read back its bytes, reports and counters. A report runs from
 * BeginPrintedReport to EndPrintedReport, whose result tells whether the device took all of it.
 * The last two tests have no recording printer: one prints before OpenPrinter is called, the other
 * after it.
 */
#include "printing/printer_stream.h"

#include "printing/printer_choice.h"
#include "tests/printing/printing_fixture.h"
#include "tests/printing/scoped_environment.h"

namespace {

using PrinterStreamTest = PrintingTest;

// PrintText adds no line end, so the first three calls make one line. PrintBlankLine sends a space
// and CR LF, while an empty PrintLine sends CR LF alone, so the two are not interchangeable.
TEST_F(PrinterStreamTest, TextLinesAndBlankLinesAreSentAsTheyStandWithCrLf) {
  PrintText("Rk");
  PrintText("");
  PrintLine(" Tm");
  PrintBlankLine();
  PrintLine("");
  EXPECT_EQ(printer.Bytes(), "Rk Tm\r\n \r\n\r\n");
}

TEST_F(PrinterStreamTest, OnlyTheExactReadyByteIsReady) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int status = 0; status <= 0xFF; ++status) {
    printer.status = static_cast<uint8_t>(status);
    EXPECT_EQ(PrinterReady(), status == 0x90) << "status " << status;
  }
}

// The status byte bit by bit, as a parallel printer lays it out: 0x80 not busy, 0x40
// acknowledge, 0x20 paper out, 0x10 selected, 0x08 error, 0x01 time-out.
struct StatusCase {
  const char* what;
  uint8_t status;
  bool ready;
};

class ReadyByte : public PrinterStreamTest, public ::testing::WithParamInterface<StatusCase> {};

// Ready means equal to 0x90, which is 0x80 + 0x10, not merely having those two bits: 0x98 has both
// and is still not ready.
TEST_P(ReadyByte, IsSelectedAndNotBusyWithNoOtherBit) {
  printer.status = GetParam().status;
  EXPECT_EQ(PrinterReady(), GetParam().ready);
}

INSTANTIATE_TEST_SUITE_P(Status, ReadyByte,
                         ::testing::Values(StatusCase{"selected and not busy", 0x90, true},
                                           StatusCase{"selected but busy", 0x10, false},
                                           StatusCase{"not busy but not selected", 0x80, false},
                                           StatusCase{"no bit at all", 0x00, false},
                                           StatusCase{"every bit", 0xFF, false},
                                           StatusCase{"with the error bit", 0x98, false},
                                           StatusCase{"with paper out", 0xB0, false},
                                           StatusCase{"with acknowledge", 0xD0, false},
                                           StatusCase{"with time out", 0x91, false},
                                           StatusCase{"with an unused bit", 0x94, false}),
                         NamedByWhat());

TEST_F(PrinterStreamTest, ResetReachesTheDevice) {
  ResetPrinter();
  EXPECT_EQ(printer.resets, 1);
  EXPECT_TRUE(printer.reports.empty());
}

TEST_F(PrinterStreamTest, AfterARefusedWriteNothingMoreOfTheReportIsSent) {
  // The first line takes 5 of the 8 bytes, and "two three" would bring the total to at least 14,
  // so it is refused. A bare CR LF would still fit; its absence, with the single refusal, shows
  // that the device is not asked again.
  printer.capacity = 8;
  BeginPrintedReport("first");
  PrintLine("one");
  PrintLine("two three");
  PrintLine("four");
  EXPECT_FALSE(EndPrintedReport());
  EXPECT_EQ(printer.Bytes(), "one\r\n");
  EXPECT_EQ(printer.refusedWrites, 1);

  // The recorder counts bytes over all reports, so under the old limit the 6 bytes of the next
  // report would be refused on top of the 5 held.
  printer.capacity.reset();
  BeginPrintedReport("second");
  PrintLine("five");
  EXPECT_TRUE(EndPrintedReport()) << "the next report starts afresh";
  ASSERT_EQ(printer.reports.size(), 2u);
  EXPECT_EQ(printer.reports[1].title, "second");
  EXPECT_EQ(printer.reports[1].bytes, "five\r\n");
}

TEST_F(PrinterStreamTest, AReportTheDeviceCannotCompleteHasFailed) {
  // The device takes the bytes here and fails only at the end, so EndPrintedReport must also pass
  // on the result of finishing.
  printer.failReports = true;
  BeginPrintedReport("whole");
  PrintLine("all of it");
  EXPECT_FALSE(EndPrintedReport());
  EXPECT_EQ(printer.Bytes(), "all of it\r\n");
}

class UnopenedPrinterTest : public PoolFilesTest {};

TEST_F(UnopenedPrinterTest, BeforeThePrinterIsOpenedItIsNeverReadyAndTakesNothing) {
  EXPECT_FALSE(PrinterReady());
  BeginPrintedReport("nowhere");
  PrintLine("lost");
  EXPECT_FALSE(EndPrintedReport());
  EXPECT_TRUE(DirectoryListing().empty());
}

// Nothing is asked of the print system until a report is printed; then, with no
// scheduler to reach, there is no default destination and the report goes to the file.
// The print tools are kept to that address until the report is done.
TEST_F(UnopenedPrinterTest, WithoutASpoolerDestinationTheFilePrinterIsOpened) {
  ScopedVariable server("CUPS_SERVER",
                        (std::filesystem::current_path() / "no-scheduler.sock").c_str());
  // These two variables can name a default destination themselves, so a value from the surrounding
  // shell would change the outcome.
  ScopedVariable printer("PRINTER", nullptr);
  ScopedVariable lpdest("LPDEST", nullptr);
  ScopedVariable home("HOME", std::filesystem::current_path().c_str());  // no lpoptions
  ScopedPrinterDevice putBackAfterwards(ThePrinterDevice());
  OpenPrinter();

  EXPECT_TRUE(PrinterReady());
  BeginPrintedReport("to the file");
  PrintLine("on paper");
  EXPECT_TRUE(EndPrintedReport());
  EXPECT_EQ(ReadWholeFile("LPT1.TXT"), Bytes({'o', 'n', ' ', 'p', 'a', 'p', 'e', 'r', '\r', '\n'}));
}

}  // namespace
