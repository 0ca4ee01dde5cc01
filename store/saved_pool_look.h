#pragma once
// A look at the saved pool for a reader that must leave the directory exactly as it is:
// nothing is created, finished, removed or written, the lock file included.

#include "pool/pool_state.h"
#include "store/file_ops.h"
#include "store/save_protocol.h"

// Reads the four files into pool (to be used only when Read), with their fingerprints. When
// the lock file is there its lock is taken shared, so that no load or save runs meanwhile;
// Busy when another program keeps it.
PoolRead ReadPoolWithoutWriting(PoolState& pool);

// Reads the four files into pool (to be used only when Read), with their fingerprints, in a
// directory where no lock can be had, with no save pending; Damaged unless each of the four
// files is the same file at the end as at the start, so that no save of another program's
// ran in between.
PoolRead ReadPoolUnchanged(FileOps& files, PoolState& pool);
