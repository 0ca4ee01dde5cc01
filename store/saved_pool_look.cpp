#include "store/saved_pool_look.h"

#include <array>

#include "store/pool_image.h"
#include "store/pool_lock.h"
#include "store/save_protocol.h"

namespace {

// A look reads for a moment; a save keeps it waiting no longer than this.
constexpr int kLookWaitMilliseconds = 3000;

// The saved pool as it stands, with nothing finished, removed or written.
SavedPool LookAtSavedPool(FileOps& files, PoolState& pool) {
  switch (files.Find(kCommitMarker)) {
    case Presence::Present:
      return SavedPool::SaveUnfinished;
    case Presence::Unknown:
      return SavedPool::Damaged;
    case Presence::Absent:
      break;
  }
  // Without the marker any temporaries belong to a save that never committed: the pool
  // files themselves are the saved pool.
  PoolImage image;
  switch (ReadPoolFiles(files, image)) {
    case PartsRead::NoPool:
      return SavedPool::Absent;
    case PartsRead::Unreadable:
      return SavedPool::Damaged;
    case PartsRead::Read:
      break;
  }
  return DecodePool(image, pool) ? SavedPool::Read : SavedPool::Damaged;
}

using Identities = std::array<FileIdentity, kPartCount>;

bool IdentifyPoolFiles(FileOps& files, Identities& identities) {
  for (int part = 0; part < kPartCount; ++part)
    if (!files.Identify(kPoolFiles[part].name, identities[part])) return false;
  return true;
}

}  // namespace

SavedPool ReadPoolWithoutWriting(PoolState& pool) {
  FileOps& files = TheFileOps();
  switch (files.Find(kLockFile)) {
    case Presence::Present: {
      const PoolLock lock(files, LockKind::Shared, {kLookWaitMilliseconds});
      return lock.MayGoOn() ? LookAtSavedPool(files, pool) : SavedPool::Damaged;
    }
    case Presence::Absent: {
      const SavedPool found = LookAtSavedPool(files, pool);
      // Every save makes the lock file before anything else and nothing removes it: while
      // it is still missing, no save began during the reading. Once it is there, the
      // files are read again under its lock.
      return files.Find(kLockFile) == Presence::Absent ? found : ReadPoolWithoutWriting(pool);
    }
    case Presence::Unknown:
      break;
  }
  return SavedPool::Damaged;
}

// A save replaces each file by renaming a new one over it, so a save that ran meanwhile
// shows in the identity of at least one of them.
SavedPool ReadPoolUnchanged(FileOps& files, PoolState& pool) {
  Identities before;
  Identities after;
  const bool identified = IdentifyPoolFiles(files, before);
  const SavedPool found = LookAtSavedPool(files, pool);
  if (found != SavedPool::Read) return found;
  return identified && IdentifyPoolFiles(files, after) && after == before ? found
                                                                          : SavedPool::Damaged;
}
