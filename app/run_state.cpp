/*
 * Resets the globals of a run; RunPucktally calls it before it draws anything.
 */
#include "app/run_state.h"

#include "app/program_saves.h"
#include "pool/pool_state.h"
#include "season/run_pool_save.h"
#include "ui/screen.h"

void ResetRunState() {
  thePool = PoolState{};
  ResetRunFlags();
  ForgetProgramSaves();
  ForgetPoolAsLoaded();
  TheScreen() = ScreenBuffer{};
  DiscardAllPanels();
}
