#pragma once
// The largest pool (30 people with 20 picks each, 600 players, every category enabled) as
// a season leaves it, built by the benchmarks themselves in a scratch folder: the pool
// files of the newest generation and a history/ of as many generations as asked, each
// written as the program keeps one (the four copies and the note with their fingerprints,
// made from the one before) and the hint that names the newest, with no sync, since only
// what reads them is measured.

#include <filesystem>
#include <string>

// Picks of distinct players spread over every team, every category enabled, into thePool.
void MakeLargestPool();

// One update's worth of events on thePool: one in about a quarter of the counts, so that a
// season ends with totals of its size and people move between updates.
void UpdateLargestPool(int round);

// The season of `generations` generations in `folder` (made; current directory unchanged):
// a setup, then an update each; thePool holds the newest, which is also the pool files.
void BuildLargestSeason(const std::filesystem::path& folder, int generations);

// A new folder in the temporary directory, "pucktally-bench-<what>-XXXXXX".
std::filesystem::path ScratchFolder(const std::string& what);
