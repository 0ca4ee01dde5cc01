#include "app/main_menu.h"

#include <array>

#include "app/framing_screens.h"
#include "app/load_pool.h"
#include "app/program_saves.h"
#include "app/run_state.h"
#include "dialogs/pool_file_dialogs.h"
#include "dialogs/program_menu.h"
#include "pool/pool_state.h"
#include "pool/program_version.h"
#include "printing/printer_menu.h"
#include "reports/leaders_screen.h"
#include "reports/person_stats_screen.h"
#include "reports/scorers_screen.h"
#include "setup/setup_pool.h"
#include "ui/screen.h"
#include "update/update_pool.h"

namespace {

enum class Guard { None, NoPoolYet, NeedsPool };

struct MainMenuItem {
  const char* text;
  Guard guard;
  const char* refusal;
  void (*operation)();  // null while the operation is not part of the program yet
};

constexpr const char* kNoPool = "No File loaded! Hit any key to return to Main Menu.";

void QuitPucktally() {
  RequestQuit();
  ShowExitScreen();
  if (poolChanged) {
    const GenerationRequest update = ProgramSaveRequest(GenerationKind::Update);
    if (SavePoolShowingProblems(kQuitSaveLockWaitMilliseconds, &update))
      NoteSetupSaved();
    else if (OfferAnotherQuit())
      WithdrawQuit();
  }
}

// Setup cannot be left half way: it always ends with a complete pool in memory.
void SetupNewPool() {
  SetupPool();
  NotePoolInMemory();
}

constexpr std::array<MainMenuItem, kMainMenuItemCount> kMainMenuItems = {{
    {"   Load Hockey Pool", Guard::NoPoolYet,
     "Hockey Pool already loaded!  Hit any key to return to Main Menu.", LoadPool},
    {"   Setup Hockey Pool", Guard::NoPoolYet,
     "Hockey Pool already created!  Hit any key to return to Main Menu.", SetupNewPool},
    {"   Update Hockey Pool", Guard::NeedsPool, kNoPool, UpdatePool},
    {"   View Pool Leaders", Guard::NeedsPool, kNoPool, ShowPoolLeaders},
    {"   View Top Scoring Players", Guard::NeedsPool, kNoPool, ShowTopScorers},
    {"   View Stats on People", Guard::NeedsPool, kNoPool, ShowPersonStats},
    {"   Output to Printer", Guard::NeedsPool, kNoPool, PrinterMenu},
    {"   About Pucktally", Guard::None, nullptr, ShowAbout},
    {"   Quit", Guard::None, nullptr, QuitPucktally},
}};

bool Refused(Guard guard) {
  return (guard == Guard::NoPoolYet && poolInMemory) ||
         (guard == Guard::NeedsPool && !poolInMemory);
}

void RunMainMenuItem(int choice) {
  const MainMenuItem& item = kMainMenuItems[choice - 1];
  if (Refused(item.guard)) {
    ShowMessageAndWait(kMessageColumn, kMenuMessageRow, kMessageColours, item.refusal);
    return;
  }
  if (item.operation != nullptr) item.operation();
  // Every operation runs to its end before it returns, so this is a pool worth keeping.
  if (poolChanged) KeepCompletedPool();
}

}  // namespace

// Esc does not leave the main menu: it moves the highlight to Quit.
void BuildMainMenu(MenuRecord& menu) {
  FillProgramMenu(menu, "Pucktally", kProgramVersion, kMainMenuItems, false);
}

void RunMainMenu() {
  MenuRecord mainMenu;
  while (!quitRequested) {
    FillArea(1, 1, 80, 25, kBackdropColours, kBackdropShade);
    CursorOff();
    BuildMainMenu(mainMenu);
    // Esc is not allowed here, so the menu always ends with an item chosen.
    RunMainMenuItem(RunMenu(mainMenu, RemoveAfter::Yes, 1).choice);
    DiscardAllPanels();
  }
}

void RunPucktally() {
  ResetRunState();
  ShowStartupScreen();
  RunMainMenu();
  PlaceConsoleCursor(1, 25);
  CursorOn();
}
