#pragma once
// The stats update behind the main menu's "Update Hockey Pool".

// Walks the roster and asks every active player's new events of each enabled category,
// recomputes the players' points and the person totals, asks which teams were knocked
// out, and marks the pool changed. It cannot be left half way.
void UpdatePool();
