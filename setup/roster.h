#pragma once
// The last step of setup: from the picks to the roster of distinct hockey players, each
// a name together with a team, in team order, with every count and point at zero.
//
// Each step writes a progress line per item as plain console text, every line over the
// previous one on the step's own row, and "Done!" on the row below when it ends.

// Writes the notice that setup is at work, then runs the four steps below in order.
void BuildRoster();

// The four steps are published for the tests alone, which run each on a pool of their
// own; the program runs them only through BuildRoster.

// Every person's total back to 0.
void ResetPersonPoints();
// One player for each distinct (name, team) among the picks, in order of first appearance.
void CollectDistinctPlayers();
// Ascending team number, players of one team kept in their order.
void SortPlayersByTeam();
// Every player's counts and points 0, and every player active.
void ResetPlayerStats();
