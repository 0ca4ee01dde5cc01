#pragma once
// The lock file PLX.LOCK, held by every load and save of a directory from its start to its
// end so that two programs using one directory take their turns, and the wait for it.
//
// Another program's load or save holds the lock for milliseconds. The wait polls often,
// so that a reader is not starved by a busy writer, and measures itself by the pauses it
// takes; how long it may last is the caller's, and so is what the user sees meanwhile.

#include "store/file_ops.h"

inline constexpr const char* kLockFile = "PLX.LOCK";
inline constexpr int kLockPollMilliseconds = 20;

// What the caller of a load or save hears of a wait for a lock that another program holds.
class LockWaitObserver {
 public:
  virtual ~LockWaitObserver() = default;
  // Before each pause of the wait, with the time waited so far; false gives the wait up.
  virtual bool Waiting(int waitedMilliseconds) = 0;
  // The wait is over, the lock had or not; only after a first call of Waiting.
  virtual void WaitEnded(bool lockHad) = 0;
};

// How long a load or save may wait for the lock, and who hears of the wait (may be none).
struct LockWait {
  int limitMilliseconds = 0;
  LockWaitObserver* observer = nullptr;
};

// A load or save holds the lock alone; a look that writes nothing shares it with other
// such looks, and takes it only on a lock file that is there already.
enum class LockKind { Alone, Shared };

enum class LockState {
  Held,
  Unlocked,     // the file system cannot lock: the caller goes on without the lock
  Busy,         // another program held it for the whole wait
  NotWritable,  // no lock file, and this user may not create one here
  Failed,       // the lock file cannot be opened or locked
};

// The pool's lock, tried for (and waited for while another program holds it) when made,
// and let go when destroyed.
class PoolLock {
 public:
  PoolLock(FileOps& files, LockKind kind, const LockWait& wait);
  ~PoolLock();
  PoolLock(const PoolLock&) = delete;
  PoolLock& operator=(const PoolLock&) = delete;

  LockState State() const { return state_; }
  // Why the lock file could not be opened or locked (an errno value); 0 otherwise.
  int Error() const { return error_; }
  // Whether the caller may go on: the lock is held, or locks do not exist here.
  bool MayGoOn() const { return state_ == LockState::Held || state_ == LockState::Unlocked; }

 private:
  void Release();

  FileOps& files_;
  int handle_;
  LockState state_ = LockState::Failed;
  int error_ = 0;
};
