#pragma once
// When the terminal goes away without Quit (its window closed, the session
// ended), the pool is saved as Quit would have saved it.

// Remembers the pool as it stands after a completed operation that changed it.
void KeepCompletedUpdate();
// Drops the remembered pool, as at the start of a run.
void ForgetCompletedUpdate();
// Writes the remembered pool when the run changed the pool; draws nothing. Another
// program's lock is waited for only as long as the grace left allows, less the time the
// save itself needs; false when the lock could not be had by then and nothing was saved.
bool SaveCompletedUpdate(int graceLeftMs);
