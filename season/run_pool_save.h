#pragma once
// The save that ends a run (at Quit, or when the window is closed) of a pool the run
// loaded. Another program may have saved the pool since it was loaded (a correction or
// an undo of pucktally-history): a save of the run's pool over that would take its change
// back unseen. So the run keeps what it needs of the pool as it loaded it (its players'
// counts and flags, pool/counts_as_loaded.h), and its save
//   - replaces the pool on disk when that is still the one loaded (its fingerprints
//     compared under the lock, as the companion commands' saves compare theirs);
//   - otherwise makes the run's update again on the pool on disk (pool/remade_update.h)
//     and saves that, its generation naming the one it was made on and saying so;
//   - and where that cannot be done exactly, leaves the pool on disk alone and keeps the
//     run's pool aside, whole, in a folder of its own (season/unsaved_pools.h).
// A pool set up in this run replaces whatever is on disk, as the setup's own save does.

#include <string>

#include "pool/pool_state.h"
#include "season/generations.h"
#include "store/pool_lock.h"
#include "store/save_protocol.h"

// The counts and flags of the pool as this run loaded it, with the fingerprints of its files
// as the load read them, kept for the save that ends the run; set by the menu's Load,
// forgotten at the start of a run.
void KeepPoolAsLoaded(const PoolState& pool, const PoolFingerprints& fingerprints);
void ForgetPoolAsLoaded();

// The line the generation of an update made again holds.
inline constexpr const char* kMadeAgainChange =
    "made again on the pool another program saved meanwhile";

enum class RunSaveOutcome {
  Saved,      // the run's pool, or its update made again on the pool on disk, is saved
  KeptAside,  // the pool on disk stays; the run's pool is in the folder `keptIn`
  Busy,       // another program kept the lock for the whole wait; nothing was touched
  Failed,     // the old set stays as it was, and nothing was kept aside
};

struct RunSave {
  RunSaveOutcome outcome = RunSaveOutcome::Failed;
  std::string keptIn;  // the folder beside history/, when KeptAside
};

// Saves `pool`, the run's pool, kept in the history as `keep` asks, as described above;
// its generation names the one this run loaded or saved last. A save kept in no history
// (no `keep`) is made as SavePoolFiles makes it, and one of a pool this run did not load
// as SaveWithGeneration makes it, over whatever is on disk. The lock is waited for at most
// as long as `wait` says in all.
RunSave SaveRunPool(const PoolState& pool, const LockWait& wait, const GenerationRequest* keep);
