#include "app/load_pool.h"

#include <memory>

#include "dialogs/pool_file_dialogs.h"
#include "pool/pool_state.h"
#include "pool/run_pool_save.h"

void LoadPool() {
  // A pool is some 50 KB: on the heap, where the next one reuses the room, rather than in
  // stack that stays the program's once touched.
  const std::unique_ptr<PoolState> loaded = std::make_unique<PoolState>();
  if (!LoadPoolShowingProblems(*loaded)) return;
  thePool = *loaded;
  KeepPoolAsLoaded(*loaded);
  NotePoolInMemory();
}
