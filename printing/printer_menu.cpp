#include "printing/printer_menu.h"

#include <array>

#include "dialogs/person_prompt.h"
#include "dialogs/program_menu.h"
#include "pool/pool_state.h"
#include "printing/printed_reports.h"
#include "printing/printer_stream.h"
#include "ui/display_backend.h"
#include "ui/screen.h"

namespace {

struct PrinterMenuItem {
  const char* text;
  // Prints the report of the pool; person is the one asked for, or 0 when none is.
  void (*report)(const PoolState& pool, int16_t person);  // null: back to the main menu
  bool asksForPerson;
  const char* jobTitle;  // what a print spooler lists the report as
};

constexpr std::array<PrinterMenuItem, kPrinterMenuItemCount> kPrinterMenuItems = {{
    {"   Print Pool Leaders", [](const PoolState& pool, int16_t) { PrintPoolLeaders(pool); }, false,
     "Pucktally Pool Leaders"},
    {"   Print Top Scoring Players", [](const PoolState& pool, int16_t) { PrintTopScorers(pool); },
     false, "Pucktally Top Scoring Players"},
    {"   Print Individuals Statistics",
     [](const PoolState& pool, int16_t person) {
       PrintPersonReport(pool, PickPlayers(pool), person);
     },
     true, "Pucktally Individual Statistics"},
    {"   Return to Main Menu", nullptr, false, nullptr},
}};

// A name that finds no one prints nothing: the prompt has said so. A report the printer
// stopped taking part way through is abandoned: what was sent stays, and the user is
// told before the menu comes back.
void RunReport(const PrinterMenuItem& item) {
  const int16_t person = item.asksForPerson ? AskForPerson() : 0;
  if (item.asksForPerson && person == 0) return;
  BeginPrintedReport(item.jobTitle);
  item.report(thePool, person);
  if (EndPrintedReport()) return;
  // A report the window's closing cut short (the print tools' wait ends on the signal) is no
  // failure to show: the run ends on the termination here.
  Backend().EndRunOnTermination();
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
