#include "app/run_state.h"

#include "pool/pool_state.h"
#include "ui/screen.h"

void ResetRunState() {
  thePool = PoolState{};
  ResetRunFlags();
  TheScreen() = ScreenBuffer{};
  DiscardAllPanels();
}
