#pragma once
// Creating a new pool, the one operation of the main menu's "Setup Hockey Pool".

// Asks for the pool's size, its scoring rules, the people and their picks, builds the
// roster and saves the new pool, all in one pass that cannot be cancelled. When the save
// fails, the pool is marked changed, so that Quit (or a closed terminal) saves it again.
void SetupPool();
