#include "setup/setup_pool.h"

#include "dialogs/pool_file_dialogs.h"
#include "pool/pool_state.h"
#include "season/generations.h"
#include "setup/people_entry.h"
#include "setup/pool_rules.h"
#include "setup/roster.h"
#include "ui/screen.h"

namespace {

constexpr Colours kTitleColours{4, 1};  // red on blue
// A background above 7 makes the message blink on a text-mode display.
constexpr Colours kSavePromptColours{4, 15};  // red on white

}  // namespace

void SetupPool() {
  OpenFullScreenPanel();
  WriteCentred(2, kTitleColours, "Setup Hockey Pool");
  ClearPanelInside(3);
  AskPoolSize();
  AskScoringRules();
  EnterPeopleAndPicks();
  BuildRoster();
  // From here the pool is whole: a window closed before its save below still saves it.
  NoteSetupAwaitingSave();
  ShowMessageAndWait(kMessageColumn, 23, kMessageColours,
                     "Hockey Pool Setup Complete.  Hit any key for Main Menu.");
  ShowMessageAndWait(kMessageColumn, kPanelMessageRow, kSavePromptColours,
                     "Prepare to SAVE your hockey pool.  Hit ANY key to save.");
  // The pool just typed in must not be lost with the run: a pool not on disk is saved at Quit.
  GenerationRequest setup;
  setup.kind = GenerationKind::Setup;
  if (SavePoolShowingProblems(kSaveLockWaitMilliseconds, &setup))
    NoteSetupSaved();
  else
    NotePoolChanged();
  ClosePanel();
}
