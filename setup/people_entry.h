#pragma once
// The third step of setup: every person's name and picks, each pick a player's name and
// team. Names are stored as ProperCase makes them, so that the same player typed with
// other capitals is one player.

// Asks for persons 1 to personCount and, for each, picks 1 to picksPerPerson, with the
// cursor shown; hides it again at the end.
void EnterPeopleAndPicks();
