#pragma once
// The standings of a pool as one web page to share: HTML5 in UTF-8 that
// needs nothing else (its style inline, no script, no outside resource), with the pool
// leaders, the top scorers and every person's picks. Players whose team is out of the
// playoffs are marked. It reads on a phone's width (each table fits, its counts under
// the names) and prints on paper.

#include <functional>
#include <string_view>

#include "pool/pool_state.h"

struct SeasonView;

// Where the page goes, in the order of its pieces.
using PageOutput = std::function<void(std::string_view piece)>;

// With the season's view, the page says which save it shows, and the leaders show the
// shared ranks and, where there is one, each person's movement. The page is handed to
// `output` in pieces as it is made.
void WriteStandingsPage(const PoolState& pool, const SeasonView& season, const PageOutput& output);
