#pragma once
// Builds a test's pool slot after slot, as a setup fills one: each Add takes the next
// number of its list and returns it, so that a test states its people and players by
// name and team, not by the layout of the records.

#include <string_view>

#include "pool/pool_state.h"

// The next player of the roster, on the given team and still in the playoffs, with no
// events and no points.
int AddPlayer(PoolState& pool, std::string_view name, int team);
// The next person, with no picks and no points.
int AddPerson(PoolState& pool, std::string_view name);
// The person's next pick; picksPerPerson grows to hold it.
void AddPick(PoolState& pool, int person, std::string_view name, int team);
// The person's next pick: the name and team of that player of the roster.
void AddPickOf(PoolState& pool, int person, int player);
// Points for that category, at that weight.
void GivePoints(PoolState& pool, StatCategory category, int weight);
