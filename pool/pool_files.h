#pragma once
// The pool on disk: PART1.PLX to PART4.PLX in the current directory, always handled as
// one set. Problems are shown as one message at column 2 of row 25, yellow on red. A load
// or save that another program's load or save keeps waiting for more than a few seconds
// fails as if the disk had failed.

#include <string_view>

#include "pool/pool_state.h"

inline constexpr std::string_view kNoPoolMessage = "No Hockey Pool has been previously saved!!!";
inline constexpr std::string_view kReadErrorMessage = "Error while reading. Please check drive.";

// Reads the four files into thePool and sets poolInMemory. When there is no saved pool,
// or a file cannot be read whole, or its counts do not fit the pool, it shows a message
// and changes nothing. Never touches poolChanged.
void LoadPool();

struct GenerationRequest;

// Writes thePool as a new set of files replacing the old set; when that fails it shows
// "Error while saving. Please check drive." and the old set stays as it was. Touches no flag.
// True when the new set is saved, so a caller can tell that the pool is not on disk.
bool SavePool();
// The same, and once the save has happened the saved pool is also kept in the history
// (pool/generations.h) as that kind of save.
bool SavePoolInHistory(const GenerationRequest& keep);

// SavePool without any screen, for the end of a run that cannot use one. True when the
// new set is in place (or certain to be put in place by the next load or save).
bool WritePoolFiles();
bool WritePoolFilesInHistory(const GenerationRequest& keep);

// What a look at the saved pool found.
enum class SavedPool {
  Read,
  Absent,          // no pool has been saved here
  Damaged,         // a file cannot be read whole, its counts do not fit, or the lock is kept
  SaveUnfinished,  // a save committed but was cut short; the next load or save finishes it
};

// Reads the four files into pool (to be used only when Read) for a program that must
// leave the directory exactly as it is: nothing is created, finished, removed or
// written, the lock file included. When the lock file is there its lock is taken shared,
// so that no load or save runs meanwhile.
SavedPool ReadPoolWithoutWriting(PoolState& pool);
