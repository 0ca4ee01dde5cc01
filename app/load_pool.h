#pragma once
// "Load Hockey Pool": the saved pool into memory.

// Reads the pool saved in the current directory into thePool and notes that a pool is in
// memory; when there is none, or it cannot be read, shows the message and changes nothing.
void LoadPool();
