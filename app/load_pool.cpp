#include "app/load_pool.h"

#include "dialogs/pool_file_dialogs.h"
#include "pool/pool_state.h"
#include "season/run_pool_save.h"

void LoadPool() {
  PoolState loaded;
  if (!LoadPoolShowingProblems(loaded)) return;
  thePool = loaded;
  KeepPoolAsLoaded(loaded);
  NotePoolInMemory();
}
