#include "store/pool_files.h"

#include <memory>

#include "store/file_ops.h"
#include "store/pool_image.h"
#include "store/saved_pool_look.h"

namespace {

// The saved pool into `scratch`, as the lock that could be had allows.
PoolRead ReadSavedPool(FileOps& files, const PoolLock& lock, PoolState& scratch) {
  switch (lock.State()) {
    case LockState::Held:
    case LockState::Unlocked:
      break;
    case LockState::Busy:
      return {ReadOutcome::Busy};
    case LockState::NotWritable:
      // Read-only media, a backup, a folder of another user's: no lock file can be made
      // here, so the files are read as the standings command reads them, and taken only
      // when they stood still throughout.
      return ReadPoolUnchanged(files, scratch);
    case LockState::Failed:
      return {ReadOutcome::Damaged, lock.Error()};
  }
  if (!FinishCommittedSave(files)) return {ReadOutcome::Damaged, files.LastError()};
  // No marker is left now, so any temporaries are from a save that never committed.
  AbandonSave(files);
  const std::unique_ptr<PoolImage> image = std::make_unique<PoolImage>();
  return DecodeRead(*image, ReadPoolFiles(files, *image), scratch);
}

}  // namespace

std::string ReadFailureText(int error) {
  return error == 0 ? std::string(kReadErrorMessage)
                    : "the pool could not be read: " + ErrorText(error);
}

std::string SaveFailureText(int error) {
  return "the pool could not be saved: " +
         (error == 0 ? std::string(kSaveErrorMessage) : ErrorText(error));
}

PoolRead LoadPoolFiles(PoolState& loaded, const LockWait& wait) {
  FileOps& files = TheFileOps();
  // Every save makes the lock file before anything else and nothing removes it, so where
  // it is missing no save has ever begun: without PART1.PLX there is no pool, and the
  // directory is left exactly as it is.
  if (files.Find(kLockFile) == Presence::Absent &&
      files.Find(kPoolFiles[0].name) == Presence::Absent)
    return {ReadOutcome::NoPool};
  const PoolLock lock(files, LockKind::Alone, wait);
  // So that `loaded` changes only when all is well. Pools and their images, some 50 KB
  // each, are kept on the heap, not in stack that stays the program's once touched.
  const std::unique_ptr<PoolState> scratch = std::make_unique<PoolState>();
  const PoolRead read = ReadSavedPool(files, lock, *scratch);
  if (read.outcome == ReadOutcome::Read) loaded = *scratch;
  return read;
}

PoolFilesSave::PoolFilesSave(FileOps& files, const LockWait& wait,
                             const std::optional<PoolFingerprints>& expected)
    : files_(files), lock_(files, LockKind::Alone, wait) {
  if (lock_.State() == LockState::Busy) {
    result_ = {SaveOutcome::Busy};
    return;
  }
  if (!lock_.MayGoOn()) {
    result_ = {SaveOutcome::Failed, lock_.Error()};
    return;
  }
  // A committed earlier save is finished first: its temporaries are about to be reused.
  if (!FinishCommittedSave(files_) || !AbandonSave(files_)) {
    result_ = {SaveOutcome::Failed, files_.LastError()};
    return;
  }
  if (expected && (!ReadReplaced() || FingerprintsOf(*replaced_) != *expected)) {
    result_ = {SaveOutcome::Changed};
    return;
  }
  if (!MayReplacePoolFiles(files_)) {
    result_ = {SaveOutcome::Failed, files_.LastError()};
    return;
  }
  ready_ = true;
}

bool PoolFilesSave::ReadReplaced() {
  if (!replacedRead_) {
    replacedRead_ = true;
    replaced_ = std::make_unique<PoolImage>();
    if (ReadPoolFiles(files_, *replaced_).outcome != ReadOutcome::Read) replaced_.reset();
  }
  return replaced_ != nullptr;
}

const PoolImage* PoolFilesSave::Replaced() {
  ReadReplaced();
  return replaced_.get();
}

SaveResult PoolFilesSave::WriteAndCommit(const PoolImage& image) {
  if (!ready_) return result_;
  ready_ = false;  // once
  if (WriteTemporaries(files_, image) && Commit(files_)) {
    // From here the new pool is the saved pool, and the lock is still held. Should
    // putting the files in place fail now, the next load or save does it.
    FinishCommittedSave(files_);
    result_ = {SaveOutcome::Saved};
  } else {
    result_ = {SaveOutcome::Failed, files_.LastError()};
    AbandonSave(files_);
  }
  return result_;
}

SaveResult SavePoolFiles(const PoolState& pool, const LockWait& wait,
                         const std::optional<PoolFingerprints>& expected) {
  PoolFilesSave save(TheFileOps(), wait, expected);
  if (!save.Ready()) return save.Result();
  save.ForgetReplaced();
  const std::unique_ptr<PoolImage> image = std::make_unique<PoolImage>();
  EncodePool(pool, *image);
  return save.WriteAndCommit(*image);
}
