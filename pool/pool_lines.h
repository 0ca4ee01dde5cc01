#pragma once
// What the companion commands write of a pool's players and people, as UTF-8: a stored
// name as the glyphs the program shows it by (text/cp437.h), so that no byte of it acts on
// a terminal. The history's show and the import's plan write them alike.

#include <string>

#include "pool/person_movement.h"
#include "pool/pool_state.h"

// A player as the commands name him: "Ann Lee (TOR)".
std::string PlayerLabel(const PlayerRecord& player);

// The people's table: each person's rank and total before and after, and how he moved
// ("new" for every person where `first`, the pool having no before).
std::string PeopleLines(const PoolState& pool, const OneBased<PersonMovement, kMaxPersons>& people,
                        bool first);
