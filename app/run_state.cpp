/*
 * Puts the pool, flags, save notes and screen back to their starting values together.
 */
#include "app/run_state.h"

#include "app/program_saves.h"
#include "pool/generations.h"
#include "pool/pool_state.h"
#include "ui/screen.h"

void ResetRunState() {
  thePool = PoolState{};
  ResetRunFlags();
  ForgetProgramSaves();
  ForgetLoadedPool();
  TheScreen() = ScreenBuffer{};
  DiscardAllPanels();
}
