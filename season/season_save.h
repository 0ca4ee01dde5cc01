#pragma once
// A save of the pool that the season's history keeps: the four files replaced as
// pool/pool_files.h replaces them, and the history's part taken around the commit with the
// pool's lock held all the while (pool/generations.h).

#include <optional>

#include "pool/pool_state.h"
#include "season/generations.h"
#include "store/pool_lock.h"
#include "store/save_protocol.h"

// What a save with its generation did: the save itself, and what the history kept of it.
struct SeasonSave {
  SaveResult saved;
  KeptGenerations kept;  // the saved pool's generation (kept.saved) or why there is none
};

// How often a change is made again on a pool another program saved meanwhile, before it
// is given up: each program saves once, so a few more tries than programs at once always
// get through.
inline constexpr int kTriesOverOthersSaves = 10;

// Saves the pool, refused (Changed) unless the pool on disk has the fingerprints
// `expected` when given, and keeps it in the history as `request` asks: before the
// commit, the pool the save replaces when the history does not end with it; after the
// commit, the saved pool, as the season's new newest generation. The keeping begins only
// before the request's deadline, if it has one; what becomes of the history never changes
// the outcome of the save.
SeasonSave SaveWithGeneration(const PoolState& pool, const LockWait& wait,
                              const GenerationRequest& request,
                              const std::optional<PoolFingerprints>& expected = std::nullopt);
