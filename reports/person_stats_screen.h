#pragma once
// One person's picks, asked for by name: each pick's team code, name and counts in the
// enabled categories, and the person's total.

// Changes nothing in the pool; a name that is no one's goes back to the main menu.
void ShowPersonStats();
