#include "season/run_pool_save.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "pool/counts_as_loaded.h"
#include "pool/remade_update.h"
#include "season/season_save.h"
#include "season/unsaved_pools.h"
#include "store/pool_files.h"
#include "store/pool_image.h"
#include "store/save_protocol.h"

namespace {

// Of the pool this run loaded, what making its update again needs: the players' counts
// and flags, some 10 KB, kept in the program's own memory as thePool is. Forgetting it
// writes none of it, so a run that loads nothing never touches that memory.
std::optional<CountsAsLoaded> countsAsLoaded;
// The pool on disk as this run loaded it or saved it last: what a save of a loaded pool
// expects on disk, and the one whose generation the note of a save names.
std::optional<PoolFingerprints> lastOnDisk;

RunSaveOutcome OutcomeOf(SaveOutcome saved) {
  switch (saved) {
    case SaveOutcome::Saved:
      return RunSaveOutcome::Saved;
    case SaveOutcome::Busy:
      return RunSaveOutcome::Busy;
    case SaveOutcome::Failed:
    case SaveOutcome::Changed:
      break;
  }
  return RunSaveOutcome::Failed;
}

// What is left of a wait given at its start.
class WaitLeft {
 public:
  explicit WaitLeft(const LockWait& wait)
      : wait_(wait),
        end_(std::chrono::steady_clock::now() + std::chrono::milliseconds(wait.limitMilliseconds)) {
  }

  LockWait Now() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end_ - std::chrono::steady_clock::now());
    return {std::max(0, static_cast<int>(left.count())), wait_.observer};
  }

 private:
  LockWait wait_;
  std::chrono::steady_clock::time_point end_;
};

// The run's update made again on the pool on disk, as often as another program's save
// gets in between; Changed when it cannot be made exactly, or the pool on disk cannot
// be read; Busy when another program kept the lock for the rest of the wait. Its generation names
// the one it was made on.
SaveOutcome SaveRemade(const PoolState& ours, const WaitLeft& wait, const GenerationRequest& keep) {
  for (int tries = 0; tries < kTriesOverOthersSaves; ++tries) {
    const std::unique_ptr<PoolState> onDisk = std::make_unique<PoolState>();
    const PoolRead read = LoadPoolFiles(*onDisk, wait.Now());
    // A lock kept to the end of the wait tells nothing of the pool on disk: the save
    // was not made, as any save kept waiting.
    if (read.outcome == ReadOutcome::Busy) return SaveOutcome::Busy;
    if (read.outcome != ReadOutcome::Read) break;
    const std::optional<PoolState> remade = RemadeUpdate(*countsAsLoaded, ours, *onDisk);
    if (!remade) break;
    GenerationRequest again = keep;
    again.madeFrom = read.fingerprints;
    again.changes.emplace_back(kMadeAgainChange);
    if (const SaveOutcome saved =
            SaveWithGeneration(*remade, wait.Now(), again, read.fingerprints).saved.outcome;
        saved != SaveOutcome::Changed)
      return saved;
  }
  return SaveOutcome::Changed;
}

}  // namespace

void KeepPoolAsLoaded(const PoolState& pool, const PoolFingerprints& fingerprints) {
  countsAsLoaded.emplace(pool);
  lastOnDisk = fingerprints;
}

void ForgetPoolAsLoaded() {
  countsAsLoaded.reset();
  lastOnDisk.reset();
}

RunSave SaveRunPool(const PoolState& pool, const LockWait& wait, const GenerationRequest* keep) {
  if (keep == nullptr) return {OutcomeOf(SavePoolFiles(pool, wait).outcome), {}};
  GenerationRequest request = *keep;
  request.madeFrom = lastOnDisk;
  if (!countsAsLoaded) {
    const SeasonSave saved = SaveWithGeneration(pool, wait, request);
    if (saved.saved.outcome == SaveOutcome::Saved) {
      PoolImage image;
      EncodePool(pool, image);
      lastOnDisk = FingerprintsOf(image);
    }
    return {OutcomeOf(saved.saved.outcome), {}};
  }
  const WaitLeft left(wait);
  SaveOutcome saved = SaveWithGeneration(pool, left.Now(), request, lastOnDisk).saved.outcome;
  if (saved == SaveOutcome::Changed) saved = SaveRemade(pool, left, *keep);
  if (saved != SaveOutcome::Changed) return {OutcomeOf(saved), {}};
  const std::unique_ptr<PoolImage> image = std::make_unique<PoolImage>();
  EncodePool(pool, *image);
  const std::optional<std::string> folder =
      KeepUnsavedPool(TheFileOps(), *image, std::chrono::system_clock::now());
  if (!folder) return {RunSaveOutcome::Failed, {}};
  return {RunSaveOutcome::KeptAside, *folder};
}
