#pragma once
// When the terminal goes away without Quit (its window closed, the session
// ended), the pool is saved as Quit would have saved it.

// Writes the completed pool (pool/pool_state.h) when the run changed the pool or a setup
// built it and has not saved it yet; draws nothing. Another program's lock is waited for
// only as long as the grace left allows, less the time the save itself needs; false when
// the pool is not saved: the lock could not be had by then, or the save failed.
bool SaveCompletedUpdate(int graceLeftMs);
