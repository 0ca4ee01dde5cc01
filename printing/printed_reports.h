#pragma once
// The three printed reports, the paper twins of the report screens. Each lists what its
// screen lists, in the same order, and sends it only through the printer stream.

#include <cstdint>

// Every person with his or her total points, best first.
void PrintPoolLeaders();
// Every player with the team's code and the player's points, best first.
void PrintTopScorers();
// Asks for a person by name, then prints PrintPersonReport of that person; a name not
// found prints nothing.
void PrintPersonStats();
// Prints the person's picks (person 1 to personCount) with their counts in the enabled
// categories and the person's total.
void PrintPersonReport(int16_t person);
