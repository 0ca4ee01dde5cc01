/*
 * Reads the season from history/ in stages: first the generations' names, then notes where they
 * are wanted, and a pool only when one is asked for. The entries live in one vector, and several
 * functions find a neighbour by stepping from an entry's address, so they need references into
 * that vector, not copies. All file access goes through TheFileOps().
 */
#include "season/season.h"

#include <algorithm>
#include <memory>

#include "pool/roster_mapping.h"
#include "store/file_ops.h"
#include "store/pool_image.h"
#include "store/save_protocol.h"

std::optional<Season> ReadSeason(SeasonNotes notes) {
  FileOps& files = TheFileOps();
  std::optional<Season> season = ListSeasonNames(files);
  if (season && notes == SeasonNotes::Every)
    for (SeasonEntry& entry : *season) entry.note = ReadNoteOf(files, entry);
  return season;
}

void ReadNoteInto(SeasonEntry& entry) {
  if (!entry.note) entry.note = ReadNoteOf(TheFileOps(), entry);
}

bool ReadPoolOf(const SeasonEntry& entry, PoolState& pool) {
  // A pool image is some 50 KB: on the heap, not on the stack of the line being made.
  const std::unique_ptr<PoolImage> image = std::make_unique<PoolImage>();
  return ReadGeneration(TheFileOps(), entry, *image) == GenerationRead::Whole &&
         DecodePool(*image, pool);
}

PoolsInSeasonOrder::PoolsInSeasonOrder(const Season& season)
    : season_(season),
      images_(std::make_unique<std::array<PoolImage, 2>>()),
      aheadPool_(std::make_unique<PoolState>()) {}

// Reading entries 1, 2, 3 in turn, the call for 1 also loads 2, the call for 2 takes that from
// memory, and the call for 3 starts a new pair. An entry asked for out of turn is simply read
// afresh with its successor.
bool PoolsInSeasonOrder::operator()(const SeasonEntry& entry, PoolState& pool) {
  if (&entry == ahead_) {
    ahead_ = nullptr;
    if (aheadWhole_) pool = *aheadPool_;
    return aheadWhole_;
  }
  FileOps& files = TheFileOps();
  const SeasonEntry* next = &entry == &season_.back() ? nullptr : &entry + 1;
  auto& [image, nextImage] = *images_;
  const bool read = ReadGenerationFiles(files, entry, image);
  const bool nextRead = next != nullptr && ReadGenerationFiles(files, *next, nextImage);
  std::array<PoolFingerprints, 2> fingerprints{};
  // A side that was not read keeps empty fingerprints; they are never compared, as the tests below
  // look at `read` and `nextRead` first.
  if (read && nextRead)
    fingerprints = FingerprintsOf(image, nextImage);
  else if (read)
    fingerprints[0] = FingerprintsOf(image);
  else if (nextRead)
    fingerprints[1] = FingerprintsOf(nextImage);
  if (next != nullptr) {
    ahead_ = next;
    aheadWhole_ = nextRead && IsWhole(*next, fingerprints[1]) && DecodePool(nextImage, *aheadPool_);
  }
  return read && IsWhole(entry, fingerprints[0]) && DecodePool(image, pool);
}

SeasonEntry* FindEntry(Season& season, std::string_view word) {
  const SeasonEntry* found = FindGeneration(season, word);
  return found == nullptr ? nullptr : &season[static_cast<size_t>(found - season.data())];
}

const SeasonEntry* EntryBefore(const Season& season, const SeasonEntry& entry) {
  return &entry == &season.front() ? nullptr : &entry - 1;
}

std::vector<RosterRecord> RosterRecordsBetween(Season& season, const SeasonEntry& from,
                                               const SeasonEntry& to) {
  const bool forward = from.parsed.sequence < to.parsed.sequence;
  // From sequence 5 to 8 this takes the notes of 6, 7 and 8; from 8 to 5 it takes the same three
  // and inverts them. With equal sequences no entry passes.
  const int after = std::min(from.parsed.sequence, to.parsed.sequence),
            upTo = std::max(from.parsed.sequence, to.parsed.sequence);
  std::vector<RosterRecord> records;
  for (SeasonEntry& entry : season) {
    if (entry.parsed.sequence <= after || entry.parsed.sequence > upTo) continue;
    ReadNoteInto(entry);
    if (entry.note)
      records.insert(records.end(), entry.note->roster.begin(), entry.note->roster.end());
  }
  return forward ? records : InverseOf(records);
}

std::string SavedAt(const SeasonEntry& entry) { return LocalSaveTime(entry.parsed.seconds); }
