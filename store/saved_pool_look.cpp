#include "store/saved_pool_look.h"

#include <array>

#include "store/pool_image.h"
#include "store/pool_lock.h"
#include "store/save_protocol.h"

namespace {

// A look reads for a moment; a save keeps it waiting no longer than this.
constexpr int kLookWaitMilliseconds = 3000;

// The saved pool as it stands, with nothing finished, removed or written.
PoolRead LookAtSavedPool(FileOps& files, PoolState& pool) {
  switch (files.Find(kCommitMarker)) {
    case Presence::Present:
      return {ReadOutcome::SaveUnfinished};
    case Presence::Unknown:
      return {ReadOutcome::Damaged, files.LastError()};
    case Presence::Absent:
      break;
  }
  // Without the marker any temporaries belong to a save that never committed: the pool
  // files themselves are the saved pool.
  PoolImage image;
  return DecodeRead(image, ReadPoolFiles(files, image), pool);
}

using Identities = std::array<FileIdentity, kPartCount>;

bool IdentifyPoolFiles(FileOps& files, Identities& identities) {
  for (int part = 0; part < kPartCount; ++part)
    if (!files.Identify(kPoolFiles[part].name, identities[part])) return false;
  return true;
}

}  // namespace

PoolRead ReadPoolWithoutWriting(PoolState& pool) {
  FileOps& files = TheFileOps();
  switch (files.Find(kLockFile)) {
    case Presence::Present: {
      const PoolLock lock(files, LockKind::Shared, {kLookWaitMilliseconds});
      if (lock.MayGoOn()) return LookAtSavedPool(files, pool);
      return {lock.State() == LockState::Busy ? ReadOutcome::Busy : ReadOutcome::Damaged,
              lock.Error()};
    }
    case Presence::Absent: {
      const PoolRead found = LookAtSavedPool(files, pool);
      // Every save makes the lock file before anything else and nothing removes it: while
      // it is still missing, no save began during the reading. Once it is there, the
      // files are read again under its lock.
      return files.Find(kLockFile) == Presence::Absent ? found : ReadPoolWithoutWriting(pool);
    }
    case Presence::Unknown:
      break;
  }
  return {ReadOutcome::Damaged, files.LastError()};
}

// A save replaces each file by renaming a new one over it, so a save that ran meanwhile
// shows in the identity of at least one of them.
PoolRead ReadPoolUnchanged(FileOps& files, PoolState& pool) {
  Identities before;
  Identities after;
  const bool identified = IdentifyPoolFiles(files, before);
  const int whyNot = files.LastError();
  const PoolRead found = LookAtSavedPool(files, pool);
  if (found.outcome != ReadOutcome::Read) return found;
  if (!identified) return {ReadOutcome::Damaged, whyNot};
  if (!IdentifyPoolFiles(files, after)) return {ReadOutcome::Damaged, files.LastError()};
  return after == before ? found : PoolRead{ReadOutcome::Damaged};
}
