#include "pool/run_pool_save.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "pool/pool_files.h"
#include "pool/pool_image.h"
#include "pool/remade_update.h"
#include "pool/save_protocol.h"
#include "pool/unsaved_pools.h"

namespace {

// A pool of this size is kept in the program's own memory, as thePool is, rather than
// allocated when a pool is loaded.
bool haveLoaded = false;
PoolState loadedPool;

// Each program saves once, so a few more tries than programs at once always get through.
constexpr int kTries = 10;

// Pools and their images, some 50 KB each, are kept on the heap, where each reuses the room
// of the one before, not in stack that stays the program's once touched.
PoolFingerprints FingerprintsOfPool(const PoolState& pool) {
  const std::unique_ptr<PoolImage> image = std::make_unique<PoolImage>();
  EncodePool(pool, *image);
  return FingerprintsOf(*image);
}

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
// be read.
SaveOutcome SaveRemade(const PoolState& ours, const WaitLeft& wait, const GenerationRequest& keep) {
  for (int tries = 0; tries < kTries; ++tries) {
    const std::unique_ptr<PoolState> onDisk = std::make_unique<PoolState>();
    // The load notes the pool on disk as the one this save was made from, which its
    // generation names.
    if (LoadPoolFiles(*onDisk, wait.Now()) != LoadOutcome::Loaded) break;
    const std::optional<PoolState> remade = RemadeUpdate(loadedPool, ours, *onDisk);
    if (!remade) break;
    GenerationRequest again = keep;
    again.onlyOver = FingerprintsOfPool(*onDisk);
    again.changes.emplace_back(kMadeAgainChange);
    if (const SaveOutcome saved = SavePoolFiles(*remade, wait.Now(), &again);
        saved != SaveOutcome::Changed)
      return saved;
  }
  return SaveOutcome::Changed;
}

}  // namespace

void KeepPoolAsLoaded(const PoolState& pool) {
  loadedPool = pool;
  haveLoaded = true;
}

void ForgetPoolAsLoaded() {
  haveLoaded = false;
  loadedPool = PoolState{};
}

RunSave SaveRunPool(const PoolState& pool, const LockWait& wait, const GenerationRequest* keep) {
  if (!haveLoaded || keep == nullptr) return {OutcomeOf(SavePoolFiles(pool, wait, keep)), {}};
  const WaitLeft left(wait);
  GenerationRequest request = *keep;
  request.onlyOver = FingerprintsOfPool(loadedPool);
  // An earlier try of this save may have noted another pool as loaded.
  NoteLoadedPool(loadedPool);
  SaveOutcome saved = SavePoolFiles(pool, left.Now(), &request);
  if (saved == SaveOutcome::Changed) saved = SaveRemade(pool, left, *keep);
  if (saved != SaveOutcome::Changed) return {OutcomeOf(saved), {}};
  const std::unique_ptr<PoolImage> image = std::make_unique<PoolImage>();
  EncodePool(pool, *image);
  const std::optional<std::string> folder =
      KeepUnsavedPool(TheFileOps(), *image, std::chrono::system_clock::now());
  if (!folder) return {RunSaveOutcome::Failed, {}};
  return {RunSaveOutcome::KeptAside, *folder};
}
