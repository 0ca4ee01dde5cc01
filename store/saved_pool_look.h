#pragma once
// A look at the saved pool for a reader that must leave the directory exactly as it is:
// nothing is created, finished, removed or written, the lock file included.

#include "store/file_ops.h"
#include "pool/pool_state.h"

// What a look at the saved pool found.
enum class SavedPool {
  Read,
  Absent,          // no pool has been saved here
  Damaged,         // a file cannot be read whole, its counts do not fit, or the lock is kept
  SaveUnfinished,  // a save committed but was cut short; the next load or save finishes it
};

// Reads the four files into pool (to be used only when Read). When the lock file is there
// its lock is taken shared, so that no load or save runs meanwhile.
SavedPool ReadPoolWithoutWriting(PoolState& pool);

// Reads the four files into pool (to be used only when Read) in a directory where no lock
// can be had, with no save pending; Damaged unless each of the four files is the same file
// at the end as at the start, so that no save of another program's ran in between.
SavedPool ReadPoolUnchanged(FileOps& files, PoolState& pool);
