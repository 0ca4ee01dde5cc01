#pragma once
// When the terminal goes away without Quit (its window closed, the session
// ended), the pool is saved as Quit would have saved it.

// Remembers the pool as it stands after a completed operation that changed it.
void KeepCompletedUpdate();
// Drops the remembered pool, as at the start of a run.
void ForgetCompletedUpdate();
// Writes the remembered pool when the run changed the pool; draws nothing.
void SaveCompletedUpdate();
