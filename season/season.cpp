#include "season/season.h"

#include "store/file_ops.h"
#include "store/pool_image.h"

std::optional<Season> ReadSeason() {
  FileOps& files = TheFileOps();
  const std::optional<std::vector<StoredGeneration>> stored = ListSeason(files);
  if (!stored) return std::nullopt;
  Season season;
  for (const StoredGeneration& generation : *stored) {
    SeasonEntry& entry = season.emplace_back(SeasonEntry{generation, std::nullopt});
    PoolImage image;
    PoolState pool;
    if (ReadGeneration(files, generation, image) == GenerationRead::Whole &&
        DecodePool(image, pool))
      entry.pool = pool;
  }
  return season;
}

const SeasonEntry* FindGeneration(const Season& season, std::string_view word) {
  std::vector<StoredGeneration> stored;
  for (const SeasonEntry& entry : season) stored.push_back(entry.generation);
  const StoredGeneration* found = FindGeneration(stored, word);
  return found == nullptr ? nullptr : &season[static_cast<size_t>(found - stored.data())];
}

const SeasonEntry* EntryBefore(const Season& season, const SeasonEntry& entry) {
  return &entry == &season.front() ? nullptr : &entry - 1;
}

std::string SavedAt(const SeasonEntry& entry) {
  return LocalSaveTime(entry.generation.parsed.seconds);
}
