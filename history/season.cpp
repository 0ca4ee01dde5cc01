/*
 * Lists a pool's generations and reads their notes and pool images from disk on demand. Entries
 * are found by word or by their place in the list.
 */
#include "history/season.h"

#include <memory>

#include "pool/file_ops.h"
#include "pool/pool_image.h"

std::optional<Season> ReadSeason(SeasonNotes notes) {
  FileOps& files = TheFileOps();
  std::optional<Season> season = ListSeasonNames(files);
  // Without Every the notes stay unset, and ReadNoteInto fills one when it is wanted.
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
  // The image is decoded only once it was read whole.
  return ReadGeneration(TheFileOps(), entry, *image) == GenerationRead::Whole &&
         DecodePool(*image, pool);
}

SeasonEntry* FindEntry(Season& season, std::string_view word) {
  const SeasonEntry* found = FindGeneration(season, word);
  return found == nullptr ? nullptr : &season[static_cast<size_t>(found - season.data())];
}

const SeasonEntry* EntryBefore(const Season& season, const SeasonEntry& entry) {
  // The entry must be the season's own element, not a copy: its address gives its place.
  return &entry == &season.front() ? nullptr : &entry - 1;
}

std::string SavedAt(const SeasonEntry& entry) { return LocalSaveTime(entry.parsed.seconds); }
