#pragma once
// What list and show write, as UTF-8 text: a stored name is written as its glyphs
// (ui/cp437.h), so that no byte of one acts on the terminal.

#include <string>

#include "history/season.h"

// One line per generation, oldest first: its number and name, when it was saved, its
// kind, what changed since the one before, the leader with his total, and the marks of a
// damaged generation and of one saved by a program that had loaded an older one.
std::string SeasonList(const Season& season);

// What the generation changed since the one before it: each player whose counts changed,
// with the change per category and in points, the teams eliminated or put back, what the
// note recorded, and each person's total and rank before and after.
std::string GenerationDetail(const Season& season, const SeasonEntry& entry);
