#include "standings/season_view.h"

#include <sys/stat.h>

#include <vector>

#include "pool/file_ops.h"
#include "pool/generations.h"
#include "pool/pool_files.h"
#include "pool/pool_image.h"
#include "pool/save_protocol.h"

namespace {

// The save a kind of generation is, in "after the ... of".
std::string SaveWord(GenerationKind kind) {
  const bool named = kind != GenerationKind::Found && kind != GenerationKind::Saved;
  return named ? std::string(KindWord(kind)) : "save";
}

// "the update of 22 Dec 2026, 21:40"
std::string SaveOf(const StoredGeneration& generation) {
  return "the " + (generation.note ? SaveWord(generation.note->kind) : "save") + " of " +
         LocalSaveTime(generation.parsed.seconds);
}

PoolFingerprints FingerprintsOfPool(const PoolState& pool) {
  PoolImage image;
  EncodePool(pool, image);
  return FingerprintsOf(image);
}

bool Holds(const StoredGeneration& generation, const PoolFingerprints& fingerprints) {
  return generation.note && generation.note->fingerprints == fingerprints;
}

std::string FilesSavedLine() {
  struct stat facts {};
  if (stat(kPartFileNames[0], &facts) != 0) return {};
  return "after the save of " + LocalSaveTime(facts.st_mtime);
}

// Decoded where it is returned: a pool is some 50 KB.
std::optional<PoolState> PoolOf(const StoredGeneration& generation) {
  PoolImage image;
  std::optional<PoolState> pool(std::in_place);
  if (ReadGeneration(TheFileOps(), generation, image) != GenerationRead::Whole ||
      !DecodePool(image, *pool))
    pool.reset();
  return pool;
}

}  // namespace

// Of a long season the view needs two generations at most: the newest, to tell whether
// it holds the pool shown, and the one the movement is counted from. Only their notes
// and files are read.
SeasonViewResult ViewOfSeason(const PoolState& shown, const std::optional<std::string>& since) {
  SeasonViewResult result;
  std::vector<StoredGeneration> season =
      ListSeasonNames(TheFileOps()).value_or(std::vector<StoredGeneration>{});
  if (!season.empty()) season.back().note = ReadNoteOf(TheFileOps(), season.back());
  const PoolFingerprints fingerprints = FingerprintsOfPool(shown);
  const bool newestShown = !season.empty() && Holds(season.back(), fingerprints);
  result.view.savedLine = newestShown ? "after " + SaveOf(season.back()) : FilesSavedLine();
  std::optional<StoredGeneration> earlier;
  if (since) {
    const StoredGeneration* named = FindGeneration(season, *since);
    if (named == nullptr) {
      result.problem = SeasonViewResult::Problem::UnknownGeneration;
      result.text = "unknown generation '" + *since + "' (see pucktally-history list)";
      return result;
    }
    earlier = *named;
  } else if (season.size() > (newestShown ? 1u : 0u)) {
    earlier = season[season.size() - (newestShown ? 2 : 1)];
  }
  if (!earlier) return result;
  if (!earlier->note) earlier->note = ReadNoteOf(TheFileOps(), *earlier);
  const std::optional<PoolState> before = PoolOf(*earlier);
  if (before) {
    result.view.movement = MovementSince(*before, shown);
    result.view.sinceLine = SaveOf(*earlier);
  } else if (since) {
    result.problem = SeasonViewResult::Problem::DamagedGeneration;
    result.text =
        "generation " + earlier->name + " is damaged: its files do not match its fingerprints";
  }
  return result;
}
