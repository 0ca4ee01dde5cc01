#pragma once
// What list and show write, as UTF-8 text: a stored name is written as its glyphs
// (text/cp437.h) and a note's words through text/safe_text.h, so that no byte of either acts
// on the terminal.

#include <string>

#include "season/season.h"

// How the list lays out its lines: Whole, as scripts read them; or Fitted to a terminal of
// 80 columns, the generation's name left out (its number names it wherever one is taken)
// and what follows the kind cut short where it would not fit.
enum class ListLayout { Whole, Fitted };

// The width a fitted line keeps to.
inline constexpr size_t kTerminalColumns = 80;

// One line per generation, oldest first: its number and name, when it was saved, its
// kind, what changed since the one before, the leader with his total, and the marks of a
// damaged generation and of one saved by a program that had loaded an older one. Each
// generation's pool is read once, in season order, and only it and the one before are
// held: a line needs no more.
std::string SeasonList(const Season& season, ListLayout layout, const PoolReader& readPool);

// What the generation, whose pool is `pool`, changed since the one before it: each player
// whose counts changed, with the change per category and in points, the teams eliminated
// or put back, what the note recorded, and each person's total and rank before and after.
// `before` is the pool of the generation before it; nullptr where there is none or it is
// damaged.
std::string GenerationDetail(const Season& season, const SeasonEntry& entry, const PoolState& pool,
                             const PoolState* before);
