#pragma once
// Asks for one person of the pool by name, for the person stats on the screen and on
// paper alike.

#include <cstdint>

// Draws the title block and the prompt band straight onto what is on the screen, reads
// a name (Esc is refused and asked again) and finds the first person whose stored name
// equals it in proper case. Returns that person's number, or 0 after showing that no
// one has that name (an empty name included).
int16_t AskForPerson();
