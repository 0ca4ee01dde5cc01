#include "app/load_pool.h"

#include <optional>

#include "dialogs/pool_file_dialogs.h"
#include "pool/pool_state.h"
#include "season/run_pool_save.h"

void LoadPool() {
  PoolState loaded;
  const std::optional<PoolFingerprints> read = LoadPoolShowingProblems(loaded);
  if (!read) return;
  thePool = loaded;
  KeepPoolAsLoaded(loaded, *read);
  NotePoolInMemory();
}
