#include "app/run_state.h"

#include "app/hangup_save.h"
#include "app/main_menu.h"
#include "app/program_saves.h"
#include "pool/generations.h"
#include "pool/pool_state.h"
#include "ui/screen.h"

void ResetRunState() {
  thePool = PoolState{};
  poolInMemory = false;
  poolChanged = false;
  quitRequested = false;
  ForgetCompletedUpdate();
  ForgetProgramSaves();
  ForgetLoadedPool();
  TheScreen() = ScreenBuffer{};
  DiscardAllPanels();
}
