#include "standings/season_view.h"

#include <sys/stat.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pool/roster_mapping.h"
#include "pool/season_roster.h"
#include "season/damaged_generation.h"
#include "season/generations.h"
#include "store/file_ops.h"
#include "store/pool_files.h"
#include "store/pool_image.h"
#include "store/save_protocol.h"

namespace {

// The save a kind of generation is, in "after the ... of". A kind of a later build is a
// save whose making this one cannot tell, as a pool found on disk is.
std::string SaveWord(GenerationKind kind) {
  const bool named = kind != GenerationKind::Found && kind != GenerationKind::Saved &&
                     kind != GenerationKind::Unknown;
  return named ? std::string(KindWord(kind)) : "save";
}

// Whether a generation of this kind is a step of the season, one that brings its events
// in, rather than a repair of the step before it (a correction, an undo, a restore). A
// pool found on disk, or kept by a later build under a kind this one does not know, is
// taken for a step: nothing says that it only repairs one.
bool IsAStep(GenerationKind kind) {
  switch (kind) {
    case GenerationKind::Correction:
    case GenerationKind::Undo:
    case GenerationKind::Restore:
      return false;
    case GenerationKind::Setup:
    case GenerationKind::Update:
    case GenerationKind::Import:
    case GenerationKind::Found:
    case GenerationKind::Saved:
    case GenerationKind::Unknown:
      break;
  }
  return true;
}

// The generation the movement counts from when the newest holds the pool shown: the one
// before the latest step, so that the repairs made since that step count with it. None
// when the latest step is the first generation (or no generation is one). The season's
// generations from the one after the newest. `followed` false when a generation on the way
// has no note or is not the one just before the one after it by number, as the hint's
// names are not when the walk goes past them.
std::optional<StoredGeneration> BeforeTheLatestStep(FileOps& files, StoredGeneration generation,
                                                    NewestFirst& season, bool& followed) {
  followed = true;
  for (std::optional<StoredGeneration> each = std::move(generation); each;) {
    if (!each->note) each->note = ReadNoteOf(files, *each);
    std::optional<StoredGeneration> before = season.Next();
    const int number = each->parsed.sequence - 1;
    if (!each->note || (before ? before->parsed.sequence != number : number != 0)) followed = false;
    if (each->note && IsAStep(each->note->kind)) return before;
    each = std::move(before);
  }
  return std::nullopt;
}

// The repairs of the roster made after the generation numbered `earlier`, in save order,
// from the notes of those of `season` after it. `complete` false when one of them is not
// among its names or has no note.
std::vector<RosterRecord> RecordsSince(FileOps& files, const NewestFirst& season, int earlier,
                                       bool& complete) {
  std::vector<RosterRecord> records;
  int expected = earlier + 1;
  complete = true;
  for (StoredGeneration& each : season.After(earlier)) {
    each.note = ReadNoteOf(files, each);
    complete = complete && each.note && each.parsed.sequence == expected++;
    if (each.note)
      records.insert(records.end(), each.note->roster.begin(), each.note->roster.end());
  }
  return records;
}

// "the update of 22 Dec 2026, 21:40"
std::string SaveOf(const StoredGeneration& generation) {
  return "the " + (generation.note ? SaveWord(generation.note->kind) : "save") + " of " +
         LocalSaveTime(generation.parsed.seconds);
}

std::string FilesSavedLine() {
  struct stat facts {};
  if (stat(kPartFileNames[0], &facts) != 0) return {};
  return "after the save of " + LocalSaveTime(facts.st_mtime);
}

// Decoded where it is returned: a pool is some 50 KB.
std::optional<PoolState> PoolOf(const PoolImage& image) {
  std::optional<PoolState> pool(std::in_place);
  if (!DecodePool(image, *pool)) pool.reset();
  return pool;
}

// The view from the season's generations given newest first: all of them, as history/
// lists them, or those of the hint (`hinted`). From the hint, `told` is false when the view
// could not be told from it alone: its newest does not hold the pool shown, or the
// generations the view needs are not among its names.
SeasonViewResult ViewFrom(FileOps& files, NewestFirst season, bool hinted, bool& told,
                          const PoolState& shown, const std::optional<std::string>& since) {
  SeasonViewResult result;
  told = true;
  std::optional<StoredGeneration> newest = season.Next();
  if (newest) newest->note = ReadNoteOf(files, *newest);
  // The movement is counted from the generation --since names, or else from the one before
  // the latest step, as it is whenever the newest holds the pool shown (every save of the
  // program leaves it so). That one's files are read before this is known, so that its
  // fingerprints and those of the pool shown are made together.
  std::optional<StoredGeneration> earlier;
  if (since) {
    earlier = season.Named(*since);
    if (hinted && !earlier) {
      told = false;
      return result;
    }
    if (!earlier) {
      result.problem = SeasonViewResult::Problem::UnknownGeneration;
      result.text = "unknown generation '" + *since + "' (see pucktally-history list)";
      return result;
    }
  } else if (newest) {
    bool followed = true;
    earlier = BeforeTheLatestStep(files, *newest, season, followed);
    told = !hinted || followed;
  }
  if (earlier && !earlier->note) earlier->note = ReadNoteOf(files, *earlier);
  // A name of the hint whose generation is gone (removed by hand) is not the season's.
  if (hinted && earlier && !earlier->note) {
    told = false;
    return result;
  }
  PoolImage shownImage, earlierImage;
  EncodePool(shown, shownImage);
  const bool earlierRead = earlier && ReadGenerationFiles(files, *earlier, earlierImage);
  const std::array<PoolFingerprints, 2> fingerprints =
      earlierRead ? FingerprintsOf(shownImage, earlierImage)
                  : std::array<PoolFingerprints, 2>{FingerprintsOf(shownImage), {}};
  const bool newestShown = newest && IsWhole(*newest, fingerprints[0]);
  if (hinted && !(told = told && newestShown)) return result;
  result.view.savedLine = newestShown ? "after " + SaveOf(*newest) : FilesSavedLine();
  bool whole = earlierRead && IsWhole(*earlier, fingerprints[1]);
  if (!since && !newestShown) {
    // The pool shown is not the newest generation: the movement is since the newest.
    earlier = newest;
    if (earlier) whole = ReadGeneration(files, *earlier, earlierImage) == GenerationRead::Whole;
  }
  if (!earlier) return result;
  const std::optional<PoolState> before = whole ? PoolOf(earlierImage) : std::nullopt;
  if (before) {
    // The people are followed through the repairs of the roster made since; where the
    // rosters are the same, none moved anyone and the notes between need not be read.
    RosterMapping mapping;
    if (newestShown && !SameRoster(*before, shown)) {
      bool complete = true;
      mapping = RosterMapping(RecordsSince(files, season, earlier->parsed.sequence, complete));
      if (hinted && !complete) {
        told = false;
        return result;
      }
    }
    result.view.movement = MovementSince(*before, shown, mapping);
    result.view.sinceLine = SaveOf(*earlier);
  } else if (since) {
    result.problem = SeasonViewResult::Problem::DamagedGeneration;
    result.text = DamagedGenerationMessage(earlier->name);
  }
  return result;
}

}  // namespace

// Of a long season the view needs few generations: the newest, to tell whether it holds
// the pool shown, the one the movement is counted from, and the notes of those between.
// Only the files of the first two are read, and of the others only their names: those of
// the hint when its newest holds the pool shown and they are enough, else the folder's.
SeasonViewResult ViewOfSeason(const PoolState& shown, const std::optional<std::string>& since) {
  FileOps& files = TheFileOps();
  bool told = false;
  if (std::optional<std::vector<std::string>> hint = ReadSeasonHint(files)) {
    SeasonViewResult result =
        ViewFrom(files, NewestFirst::Of(std::move(*hint)), true, told, shown, since);
    if (told) return result;
  }
  return ViewFrom(files, NewestFirst::List(files).value_or(NewestFirst{}), false, told, shown,
                  since);
}
