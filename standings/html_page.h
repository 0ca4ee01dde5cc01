#pragma once
// The standings of a pool as one web page to share: HTML5 in UTF-8 that
// needs nothing else (its style inline, no script, no outside resource), with the pool
// leaders, the top scorers and every person's picks. Players whose team is out of the
// playoffs are marked. It reads on a phone's width (each table fits, its counts under
// the names) and prints on paper.

#include <string>

#include "pool/pool_state.h"

struct SeasonView;

// With the season's view, the page says which save it shows, and the leaders show the
// shared ranks and, where there is one, each person's movement.
std::string StandingsPage(const PoolState& pool, const SeasonView& season);
