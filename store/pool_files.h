#pragma once
// The pool on disk: PART1.PLX to PART4.PLX in the current directory, always loaded and
// saved as one set, under the pool's lock (store/pool_lock.h) and by the commit protocol
// of store/save_protocol.h. Nothing here is shown to the user: the caller tells what
// happened, in the words below, and watches any wait for the lock.

#include <string_view>

#include "store/pool_lock.h"
#include "pool/pool_state.h"

// The words the program and the companion commands use for what a load or save found.
inline constexpr std::string_view kNoPoolMessage = "No Hockey Pool has been previously saved!!!";
inline constexpr std::string_view kReadErrorMessage = "Error while reading. Please check drive.";
inline constexpr std::string_view kSaveErrorMessage = "Error while saving. Please check drive.";

enum class LoadOutcome {
  Loaded,
  NoPool,   // no pool has been saved here
  Damaged,  // a file cannot be read whole, its counts do not fit, or a pending save
            // cannot be finished
  Busy,     // another program kept the lock for the whole wait
};

// Reads the four files into `loaded`, which is left as it was unless Loaded; the history
// notes them as the pool this program loaded. In a directory this user may not write and
// that has no lock file yet, the files are read as the companion commands read them, and
// loaded when no save is pending there and none ran during the reading.
LoadOutcome LoadPoolFiles(PoolState& loaded, const LockWait& wait);

enum class SaveOutcome {
  Saved,    // the new set is in place, or certain to be put in place by the next load or save
  Busy,     // another program kept the lock for the whole wait; nothing was touched
  Failed,   // the old set stays as it was
  Changed,  // the pool on disk is not the one the save was made from; nothing was touched
};

struct GenerationRequest;
struct KeptGenerations;

// Writes the pool as a new set of files replacing the old set; a pool file this user may
// not write is a failure before anything is written. With `keep`, the history keeps the
// pool replaced and the pool saved (season/generations.h) as that kind of save, the lock
// still held, unless its deadline has passed; `kept` then says what it kept. What becomes
// of the history never changes the outcome.
SaveOutcome SavePoolFiles(const PoolState& pool, const LockWait& wait,
                          const GenerationRequest* keep = nullptr, KeptGenerations* kept = nullptr);
