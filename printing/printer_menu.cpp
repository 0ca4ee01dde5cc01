#include "printing/printer_menu.h"

#include <array>

#include "dialogs/program_menu.h"
#include "printing/printed_reports.h"
#include "printing/printer_stream.h"
#include "ui/display_backend.h"
#include "ui/screen.h"

namespace {

struct PrinterMenuItem {
  const char* text;
  void (*report)();      // null: back to the main menu
  const char* jobTitle;  // what a print spooler lists the report as
};

constexpr std::array<PrinterMenuItem, kPrinterMenuItemCount> kPrinterMenuItems = {{
    {"   Print Pool Leaders", PrintPoolLeaders, "Pucktally Pool Leaders"},
    {"   Print Top Scoring Players", PrintTopScorers, "Pucktally Top Scoring Players"},
    {"   Print Individuals Statistics", PrintPersonStats, "Pucktally Individual Statistics"},
    {"   Return to Main Menu", nullptr, nullptr},
}};

// A report the printer stopped taking part way through is abandoned: what was sent
// stays, and the user is told before the menu comes back.
void RunReport(const PrinterMenuItem& item) {
  BeginPrintedReport(item.jobTitle);
  item.report();
  if (!EndPrintedReport())
    ShowMessageAndWait(kMessageColumn, kMenuMessageRow, kMessageColours,
                       "Error while printing. Please check printer.");
}

}  // namespace

void BuildPrinterMenu(MenuRecord& menu) {
  FillProgramMenu(menu, "Output To", "Printer", kPrinterMenuItems, true);
}

void PrinterMenu() {
  ResetPrinter();
  MenuRecord menu;
  for (;;) {
    BuildPrinterMenu(menu);
    FillArea(1, 1, 80, 25, kBackdropColours, kBackdropShade);
    const MenuResult result = RunMenu(menu, RemoveAfter::Yes, 1);
    if (result.escaped) return;
    const PrinterMenuItem& item = kPrinterMenuItems[result.choice - 1];
    if (item.report == nullptr) return;
    // The status is read once per choice, before anything of the report is done. The
    // backdrop the menu left is shown first: asking a print system can take a while.
    Backend().Present(false);
    if (PrinterReady()) RunReport(item);
  }
}
