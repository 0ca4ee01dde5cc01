#include "pool/pool_files.h"

#include <chrono>
#include <memory>
#include <optional>

#include "pool/file_ops.h"
#include "pool/generations.h"
#include "pool/pool_image.h"
#include "pool/save_protocol.h"
#include "pool/saved_pool_look.h"

namespace {

LoadOutcome OutcomeOf(SavedPool found) {
  switch (found) {
    case SavedPool::Read:
      return LoadOutcome::Loaded;
    case SavedPool::Absent:
      return LoadOutcome::NoPool;
    case SavedPool::Damaged:
    case SavedPool::SaveUnfinished:  // cannot be finished where nothing may be written
      break;
  }
  return LoadOutcome::Damaged;
}

LoadOutcome OutcomeOf(PartsRead read) {
  switch (read) {
    case PartsRead::Read:
      return LoadOutcome::Loaded;
    case PartsRead::NoPool:
      return LoadOutcome::NoPool;
    case PartsRead::Unreadable:
      break;
  }
  return LoadOutcome::Damaged;
}

}  // namespace

namespace {

// The saved pool into `scratch`, as the lock that could be had allows.
LoadOutcome ReadSavedPool(FileOps& files, LockState lock, PoolState& scratch) {
  switch (lock) {
    case LockState::Held:
    case LockState::Unlocked:
      break;
    case LockState::Busy:
      return LoadOutcome::Busy;
    case LockState::NotWritable:
      // Read-only media, a backup, a folder of another user's: no lock file can be made
      // here, so the files are read as the standings command reads them, and taken only
      // when they stood still throughout.
      return OutcomeOf(ReadPoolUnchanged(files, scratch));
    case LockState::Failed:
      return LoadOutcome::Damaged;
  }
  if (!FinishCommittedSave(files)) return LoadOutcome::Damaged;
  // No marker is left now, so any temporaries are from a save that never committed.
  AbandonSave(files);
  const std::unique_ptr<PoolImage> image = std::make_unique<PoolImage>();
  const LoadOutcome read = OutcomeOf(ReadPoolFiles(files, *image));
  if (read != LoadOutcome::Loaded) return read;
  return DecodePool(*image, scratch) ? LoadOutcome::Loaded : LoadOutcome::Damaged;
}

}  // namespace

LoadOutcome LoadPoolFiles(PoolState& loaded, const LockWait& wait) {
  FileOps& files = TheFileOps();
  // Every save makes the lock file before anything else and nothing removes it, so where
  // it is missing no save has ever begun: without PART1.PLX there is no pool, and the
  // directory is left exactly as it is.
  if (files.Find(kLockFile) == Presence::Absent &&
      files.Find(kPoolFiles[0].name) == Presence::Absent)
    return LoadOutcome::NoPool;
  const PoolLock lock(files, LockKind::Alone, wait);
  // So that `loaded` changes only when all is well. Pools and their images are kept on the
  // heap, where each reuses the room of the one before, not in stack that stays the
  // program's once touched.
  const std::unique_ptr<PoolState> scratch = std::make_unique<PoolState>();
  const LoadOutcome read = ReadSavedPool(files, lock.State(), *scratch);
  if (read == LoadOutcome::Loaded) {
    loaded = *scratch;
    NoteLoadedPool(*scratch);
  }
  return read;
}

SaveOutcome SavePoolFiles(const PoolState& pool, const LockWait& wait,
                          const GenerationRequest* keep, KeptGenerations* kept) {
  FileOps& files = TheFileOps();
  const PoolLock lock(files, LockKind::Alone, wait);
  if (lock.State() == LockState::Busy) return SaveOutcome::Busy;
  if (!lock.MayGoOn()) return SaveOutcome::Failed;
  // A committed earlier save is finished first: its temporaries are about to be reused.
  if (!FinishCommittedSave(files) || !AbandonSave(files)) return SaveOutcome::Failed;
  // What is replaced, for the history to keep should it not hold it yet.
  std::unique_ptr<PoolImage> before;
  if (keep != nullptr) {
    before = std::make_unique<PoolImage>();
    if (ReadPoolFiles(files, *before) != PartsRead::Read) before.reset();
  }
  if (keep != nullptr && keep->onlyOver && (!before || FingerprintsOf(*before) != *keep->onlyOver))
    return SaveOutcome::Changed;
  if (!MayReplacePoolFiles(files)) return SaveOutcome::Failed;
  std::optional<GenerationKeeping> keeping;
  if (keep != nullptr) {
    keeping.emplace(files, *keep, std::chrono::system_clock::now());
    keeping->KeepReplaced(before.get());
  }
  before.reset();  // its room is the new image's
  const std::unique_ptr<PoolImage> image = std::make_unique<PoolImage>();
  EncodePool(pool, *image);
  const bool committed = WriteTemporaries(files, *image) && Commit(files);
  if (committed) {
    // From here the new pool is the saved pool, and the lock is still held. Should
    // putting the files in place fail now, the next load or save does it.
    FinishCommittedSave(files);
    if (keeping) keeping->KeepSaved(*image);
  } else {
    AbandonSave(files);
  }
  if (kept != nullptr && keeping) *kept = keeping->Kept();
  return committed ? SaveOutcome::Saved : SaveOutcome::Failed;
}
