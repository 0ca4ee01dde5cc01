#include "history/season.h"

#include "pool/file_ops.h"
#include "pool/pool_image.h"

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
  const bool number = !word.empty() && word.size() <= 9 &&
                      word.find_first_not_of("0123456789") == std::string_view::npos;
  for (const SeasonEntry& entry : season) {
    if (entry.generation.name == word) return &entry;
    if (number && entry.generation.parsed.sequence == std::stoi(std::string(word))) return &entry;
  }
  return nullptr;
}

const SeasonEntry* EntryBefore(const Season& season, const SeasonEntry& entry) {
  return &entry == &season.front() ? nullptr : &entry - 1;
}

std::string SavedAt(const SeasonEntry& entry) {
  return LocalSaveTime(entry.generation.parsed.seconds);
}
