#pragma once
// This season's generations as the command reads them: the names of all, the notes of
// those it needs, and a generation's pool only while a line is made from it, so that a
// long season takes the memory of its names and notes alone.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pool/pool_state.h"
#include "season/generations.h"
#include "store/pool_image.h"

using SeasonEntry = StoredGeneration;
using Season = std::vector<SeasonEntry>;

// Which notes a reading of the season reads: every one, as the list shows each kind; or
// none, for what needs those of a few generations and reads them with ReadNoteInto.
enum class SeasonNotes { Every, None };

// Reads history/ through the file calls; none when it is there but cannot be listed.
std::optional<Season> ReadSeason(SeasonNotes notes);

// The entry's note read, when the season was read without it.
void ReadNoteInto(SeasonEntry& entry);

// A generation's pool into `pool`: its files read whole, checked against the fingerprints
// of its note and decoded; false when it is damaged. What the list and show read a pool
// with; the tests give pools of their own.
using PoolReader = std::function<bool(const SeasonEntry&, PoolState&)>;
// Through the file calls.
bool ReadPoolOf(const SeasonEntry& entry, PoolState& pool);

// The pools of the season's generations read in season order, as the list reads them: two
// generations' files at a time, so that the fingerprints that check them are made together,
// in little more than the time of one. A PoolReader for the entries of `season` alone.
class PoolsInSeasonOrder {
 public:
  explicit PoolsInSeasonOrder(const Season& season);
  bool operator()(const SeasonEntry& entry, PoolState& pool);

 private:
  const Season& season_;
  std::unique_ptr<std::array<PoolImage, 2>> images_;
  const SeasonEntry* ahead_ = nullptr;  // read with the one before it
  std::unique_ptr<PoolState> aheadPool_;
  bool aheadWhole_ = false;
};

// The entry a word names, as season/generations.h finds it; nullptr when none.
SeasonEntry* FindEntry(Season& season, std::string_view word);

// The entry before this one in the season, or nullptr for the first.
const SeasonEntry* EntryBefore(const Season& season, const SeasonEntry& entry);

// The repairs of the roster that take the pool of generation `from` to that of `to`, from
// the notes of the generations between (read into the entries that lack them): those made
// after `from` up to `to` when `to` is the later, turned round (InverseOf of
// pool/roster_mapping.h) when it is the earlier. A generation without its note adds none.
std::vector<RosterRecord> RosterRecordsBetween(Season& season, const SeasonEntry& from,
                                               const SeasonEntry& to);

// The save's time as people read it.
std::string SavedAt(const SeasonEntry& entry);
