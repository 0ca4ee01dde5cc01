/*
 * Loads into a local PoolState, so a failed load leaves thePool untouched.
 */
#include "app/load_pool.h"

#include "dialogs/pool_file_dialogs.h"
#include "pool/pool_state.h"

void LoadPool() {
  PoolState loaded;
  if (!LoadPoolShowingProblems(loaded)) return;
  thePool = loaded;
  NotePoolInMemory();
}
