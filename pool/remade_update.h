#pragma once
// A run's changes to the pool it loaded, made again on the pool another program saved
// over that one meanwhile (a correction, an undo), so that neither's work replaces the
// other's unseen.
//
// The program only adds counts and takes teams out of play, so what a run did is plain
// from the counts it loaded and its own pool: each player whose counts or in-play flag
// differ, and each team whose players it took out of play. The people, picks, roster and
// rules stay as the run loaded them, so the run's own pool stands for them.

#include <optional>

#include "pool/counts_as_loaded.h"
#include "pool/pool_state.h"

// The pool on disk with this run's update made on it: each player the run changed gets
// the counts the run added and its in-play flag, the teams the run eliminated are out of
// play, and every player's points and every person's total follow by the rules. None
// when that cannot be done exactly: the people, picks, roster or rules on disk are not
// the run's, or a player the run changed no longer has on disk the counts or in-play flag
// the run loaded.
std::optional<PoolState> RemadeUpdate(const CountsAsLoaded& loaded, const PoolState& ours,
                                      const PoolState& onDisk);
