#pragma once
// This season's generations as the command reads them, each with its pool when whole.

#include <optional>
#include <string_view>
#include <vector>

#include "season/generations.h"
#include "pool/pool_state.h"

struct SeasonEntry {
  StoredGeneration generation;
  std::optional<PoolState> pool;  // none when the generation is damaged
};
using Season = std::vector<SeasonEntry>;

// Reads history/ through the file calls; none when it is there but cannot be listed.
std::optional<Season> ReadSeason();

// The entry of the generation a word names, as season/generations.h finds it.
const SeasonEntry* FindGeneration(const Season& season, std::string_view word);

// The entry before this one in the season, or nullptr for the first.
const SeasonEntry* EntryBefore(const Season& season, const SeasonEntry& entry);

// The save's time as people read it.
std::string SavedAt(const SeasonEntry& entry);
