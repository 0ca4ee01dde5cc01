#pragma once
// The dialog in which a team is picked by its number from a list of the 24 teams.

#include <cstdint>

// Draws the list over columns 12 to 63 of rows 8 to 22 and reads until a number from 1
// to 24 is typed. It cannot be cancelled, and leaves the list on the screen: the caller
// clears it when it goes on.
int16_t ChooseTeam();
