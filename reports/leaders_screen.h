#pragma once
// The people of the pool by their totals, best first, a page at a time.

// Changes nothing in the pool; ends on the main menu's key.
void ShowPoolLeaders();
