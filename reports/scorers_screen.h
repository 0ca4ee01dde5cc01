#pragma once
// Every player of the roster by points, best first, with the team's code, a page at a
// time; players of eliminated teams with the rest.

// Changes nothing in the pool; ends on the main menu's key.
void ShowTopScorers();
