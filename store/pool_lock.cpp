/*
 * Opens the lock file and tries for the lock, then pauses and tries again while another program
 * holds it. All of this runs in the constructor, which may therefore block; the outcome is left in
 * the state. The handle stays open afterwards only when the lock is held, until destruction.
 */
#include "store/pool_lock.h"

namespace {

LockState StateAfter(LockAttempt attempt) {
  switch (attempt) {
    case LockAttempt::Taken:
      return LockState::Held;
    case LockAttempt::Busy:
      return LockState::Busy;
    case LockAttempt::Unsupported:
      return LockState::Unlocked;
    case LockAttempt::Failed:
      break;
  }
  return LockState::Failed;
}

}  // namespace

PoolLock::PoolLock(FileOps& files, LockKind kind, const LockWait& wait)
    : files_(files),
      handle_(kind == LockKind::Alone ? files.OpenLockFile(kLockFile)
                                      : files.OpenForReading(kLockFile, Links::Follow)) {
  if (handle_ < 0) {
    state_ = handle_ == kDirectoryNotWritable ? LockState::NotWritable : LockState::Failed;
    if (state_ == LockState::Failed) error_ = files.LastError();
    handle_ = -1;
    return;
  }
  const auto take = [&] {
    return kind == LockKind::Alone ? files_.TryLock(handle_) : files_.TryShareLock(handle_);
  };
  state_ = StateAfter(take());
  bool heard = false;
  // With a limit of 50 it pauses at 0, 20 and 40 and stops at 60, after four tries; a limit of 0
  // means one try and no call to the observer.
  for (int waited = 0; state_ == LockState::Busy; waited += kLockPollMilliseconds) {
    if (waited >= wait.limitMilliseconds) break;
    if (wait.observer != nullptr) {
      heard = true;
      if (!wait.observer->Waiting(waited)) break;
    }
    files_.Pause(kLockPollMilliseconds);
    state_ = StateAfter(take());
  }
  if (state_ == LockState::Failed) error_ = files_.LastError();
  if (heard) wait.observer->WaitEnded(state_ == LockState::Held);
  // Without the lock the handle is of no use; without locks it is kept for nothing either.
  if (state_ != LockState::Held) Release();
}

PoolLock::~PoolLock() { Release(); }

// The destructor calls this again after the constructor has let go; the -1 keeps the handle from
// being closed twice.
void PoolLock::Release() {
  if (handle_ >= 0) files_.Close(handle_);
  handle_ = -1;
}
