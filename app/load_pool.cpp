#include "app/load_pool.h"

#include <optional>

#include "dialogs/pool_file_dialogs.h"
#include "pool/pool_state.h"
#include "season/run_pool_save.h"

void LoadPool() {
  // The load changes the pool it is given only when the whole pool was read, so it is
  // given thePool itself, without a copy of some 50 KB in between.
  const std::optional<PoolFingerprints> read = LoadPoolShowingProblems(thePool);
  if (!read) return;
  KeepPoolAsLoaded(thePool, *read);
  NotePoolInMemory();
}
