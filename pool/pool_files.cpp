#include "pool/pool_files.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pool/file_ops.h"
#include "pool/fingerprint.h"
#include "pool/generations.h"
#include "pool/pool_image.h"
#include "pool/pool_state.h"
#include "ui/screen.h"

// How a save replaces the four files so that a failure or a crash at any moment leaves
// either the complete old pool or the complete new one on disk, never a mixture:
//
//   1. Whatever lies under the temporary names (PART1.PLX.new ... PART4.PLX.new,
//      PLX.COMMIT.new) is removed: it is left from a save that never committed, or was
//      put there by someone else, and is never written through. Each new file is then
//      created anew under its temporary name beside the old one, with the old one's
//      permissions, synced to the disk and closed. So is the commit marker's own
//      temporary, which holds a fingerprint of each of the four new files. The directory
//      is synced so that the five names are on the disk too.
//   2. The marker's temporary is renamed to PLX.COMMIT and the directory is synced: the
//      commit point. From here the new pool is the saved pool, even across a power cut
//      (for a program that merely dies, the rename is enough): the four temporaries are
//      whole and on the disk, and the marker tells the next load or save to finish the job.
//   3. Each temporary is renamed over its old file, the directory is synced, the marker
//      is removed and the directory synced once more.
//
// Every load and save starts by finishing what an earlier save left: with the marker
// there it does step 3 (rolls forward), but only once each of the four new files is found
// whole, with the size of its part and the fingerprint the marker holds: under its
// temporary name, or under its own name when an interrupted step 3 got that far. Short of
// that nothing is renamed, and the load or save fails with the files left as they are.
// Without the marker, any temporaries belong to a save that never committed and the old
// files were never touched, so the temporaries are simply removed (rolled back).
//
// A save failing before its commit point removes its temporaries and reports the
// failure; after it, the save has happened and is reported so, whatever is left being
// finished by the next load or save. Each load and each save holds the lock file PLX.LOCK
// locked from start to end, so that two programs in one directory take their turns; one
// that cannot have the lock within a few seconds gives up and touches nothing.

namespace {

struct PoolFileNames {
  const char* name;
  const char* temporaryName;
};
constexpr std::array<PoolFileNames, kPartCount> kPoolFiles = {{
    {"PART1.PLX", "PART1.PLX.new"},
    {"PART2.PLX", "PART2.PLX.new"},
    {"PART3.PLX", "PART3.PLX.new"},
    {"PART4.PLX", "PART4.PLX.new"},
}};
constexpr const char* kCommitMarker = "PLX.COMMIT";
constexpr const char* kNewCommitMarker = "PLX.COMMIT.new";
constexpr const char* kLockFile = "PLX.LOCK";

// Another program's load or save takes a fraction of a second; a lock held longer than
// this belongs to one that is stuck.
constexpr int kLockPauseMilliseconds = 50;
constexpr int kLockPauses = 60;

constexpr std::string_view kSaveErrorMessage = "Error while saving. Please check drive.";

void ShowFileMessage(std::string_view text) {
  ShowMessageAndWait(kMessageColumn, kMenuMessageRow, kMessageColours, text);
}

// A load or save holds the lock alone; a look that writes nothing shares it with other
// such looks, and takes it only on a lock file that is there already.
enum class LockKind { Alone, Shared };

// The pool's lock, held from the start of a load or save to its end when it could be had.
class PoolLock {
 public:
  PoolLock(FileOps& files, LockKind kind)
      : files_(files),
        handle_(kind == LockKind::Alone ? files.OpenLockFile(kLockFile)
                                        : files.OpenForReading(kLockFile)) {
    const auto take = [&] {
      return kind == LockKind::Alone ? files_.TryLock(handle_) : files_.TryShareLock(handle_);
    };
    for (int pause = 0; handle_ >= 0 && !take(); ++pause) {
      if (pause == kLockPauses)
        Release();
      else
        files_.Pause(kLockPauseMilliseconds);
    }
  }
  ~PoolLock() { Release(); }
  PoolLock(const PoolLock&) = delete;
  PoolLock& operator=(const PoolLock&) = delete;

  bool Held() const { return handle_ >= 0; }

 private:
  void Release() {
    if (handle_ >= 0) files_.Close(handle_);
    handle_ = -1;
  }

  FileOps& files_;
  int handle_;
};

// The marker holds one 64-bit FNV-1a fingerprint a file, low byte first, in file order.
constexpr size_t kFingerprintBytes = 8;
constexpr size_t kMarkerBytes = kFingerprintBytes * kPartCount;
using Bytes = std::vector<uint8_t>;

Bytes MarkerFor(const PoolImage& image) {
  Bytes marker;
  for (const uint64_t fingerprint : FingerprintsOf(image)) {
    for (size_t i = 0; i < kFingerprintBytes; ++i)
      marker.push_back(static_cast<uint8_t>(fingerprint >> (8 * i)));
  }
  return marker;
}

uint64_t PromisedFingerprint(const Bytes& marker, int part) {
  uint64_t fingerprint = 0;
  for (size_t i = 0; i < kFingerprintBytes; ++i)
    fingerprint |= uint64_t{marker[part * kFingerprintBytes + i]} << (8 * i);
  return fingerprint;
}

// The whole file, when it is a regular file of exactly that size.
std::optional<Bytes> ReadExactly(FileOps& files, const char* name, size_t size) {
  const int handle = files.OpenForReading(name);
  if (handle < 0) return std::nullopt;
  Bytes bytes(size + 1);
  const long got = files.Read(handle, bytes);
  files.Close(handle);
  if (got != static_cast<long>(size)) return std::nullopt;
  bytes.pop_back();
  return bytes;
}

// Whether the new file for the part is found whole under `name`.
bool HoldsPromisedFile(FileOps& files, const char* name, const Bytes& marker, int part) {
  const std::optional<Bytes> bytes = ReadExactly(files, name, kPartBytes[part]);
  return bytes && Fingerprint(*bytes) == PromisedFingerprint(marker, part);
}

// Step 3 of a save whose marker is there. False when it cannot be told whether a save
// is pending, or a pending one cannot be finished.
bool FinishCommittedSave(FileOps& files) {
  const Presence found = files.Find(kCommitMarker);
  if (found != Presence::Present) return found == Presence::Absent;
  const std::optional<Bytes> marker = ReadExactly(files, kCommitMarker, kMarkerBytes);
  if (!marker) return false;
  std::array<bool, kPartCount> toRename{};
  for (int part = 0; part < kPartCount; ++part) {
    const Presence temporary = files.Find(kPoolFiles[part].temporaryName);
    if (temporary == Presence::Unknown) return false;
    toRename[part] = temporary == Presence::Present;
    const char* holder = toRename[part] ? kPoolFiles[part].temporaryName : kPoolFiles[part].name;
    if (!HoldsPromisedFile(files, holder, *marker, part)) return false;
  }
  for (int part = 0; part < kPartCount; ++part)
    if (toRename[part] && !files.Rename(kPoolFiles[part].temporaryName, kPoolFiles[part].name))
      return false;
  // The renames must be on the disk before the marker goes, or a power cut could bring
  // back some old files without the marker that says to replace them.
  return files.SyncDirectory() && files.Remove(kCommitMarker) && files.SyncDirectory();
}

// Removes the temporaries of a save that has not committed; false when one stays.
bool AbandonSave(FileOps& files) {
  bool removed = true;
  for (const PoolFileNames& file : kPoolFiles)
    removed = files.Remove(file.temporaryName) && removed;
  return files.Remove(kNewCommitMarker) && removed;
}

// A new file, given the permissions of the file it is to replace (if any).
bool WriteToDisk(FileOps& files, const char* name, const char* replaced,
                 std::span<const uint8_t> bytes) {
  const int handle = files.Create(name);
  if (handle < 0) return false;
  const bool written =
      files.CopyPermissions(replaced, handle) && files.Write(handle, bytes) && files.Sync(handle);
  return files.Close(handle) && written;
}

// Step 1 of a save.
bool WriteTemporaries(FileOps& files, const PoolImage& image) {
  for (int part = 0; part < kPartCount; ++part)
    if (!WriteToDisk(files, kPoolFiles[part].temporaryName, kPoolFiles[part].name,
                     image.Part(part)))
      return false;
  return WriteToDisk(files, kNewCommitMarker, kCommitMarker, MarkerFor(image)) &&
         files.SyncDirectory();
}

// Step 2 of a save. False when the save has not happened: the marker is not in place.
bool Commit(FileOps& files) {
  if (!files.Rename(kNewCommitMarker, kCommitMarker)) return false;
  if (files.SyncDirectory()) return true;
  // The marker may not be on the disk. Taken away again, the save has not happened;
  // should that fail too, the marker stays and the next load or save finishes the save.
  return !files.Remove(kCommitMarker);
}

enum class LoadResult { Loaded, NoPool, Unreadable };

// All four files whole into the image; a file longer than its part is read no further.
// The opening of PART1.PLX is the test whether there is a pool at all; a pipe or a
// device under its name is a damaged pool.
LoadResult ReadPoolFiles(FileOps& files, PoolImage& image) {
  std::array<int, kPartCount> handles;
  handles.fill(-1);
  handles[0] = files.OpenForReading(kPoolFiles[0].name);
  if (handles[0] < 0)
    return handles[0] == kNotARegularFile ? LoadResult::Unreadable : LoadResult::NoPool;
  bool read = true;
  for (int part = 1; part < kPartCount && read; ++part) {
    handles[part] = files.OpenForReading(kPoolFiles[part].name);
    read = handles[part] >= 0;
  }
  for (int part = 0; part < kPartCount && read; ++part) {
    const std::span<uint8_t> bytes = image.Part(part);
    read = files.Read(handles[part], bytes) == static_cast<long>(bytes.size());
  }
  // Everything needed was read by now, so a failing close loses nothing.
  for (int handle : handles)
    if (handle >= 0) files.Close(handle);
  return read ? LoadResult::Loaded : LoadResult::Unreadable;
}

// Into a scratch copy, so that the pool in memory changes only when all is well.
LoadResult ReadSavedPool(FileOps& files, PoolState& loaded) {
  // Every save makes the lock file before anything else and nothing removes it, so where
  // it is missing no save has ever begun: without PART1.PLX there is no pool, and the
  // directory is left exactly as it is.
  if (files.Find(kLockFile) == Presence::Absent &&
      files.Find(kPoolFiles[0].name) == Presence::Absent)
    return LoadResult::NoPool;
  const PoolLock lock(files, LockKind::Alone);
  if (!lock.Held() || !FinishCommittedSave(files)) return LoadResult::Unreadable;
  // No marker is left now, so any temporaries are from a save that never committed.
  AbandonSave(files);
  PoolImage image;
  const LoadResult read = ReadPoolFiles(files, image);
  if (read != LoadResult::Loaded) return read;
  if (!DecodePool(image, loaded)) return LoadResult::Unreadable;
  NoteLoadedPool(image);
  return LoadResult::Loaded;
}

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
    case LoadResult::NoPool:
      return SavedPool::Absent;
    case LoadResult::Unreadable:
      return SavedPool::Damaged;
    case LoadResult::Loaded:
      break;
  }
  return DecodePool(image, pool) ? SavedPool::Read : SavedPool::Damaged;
}

}  // namespace

SavedPool ReadPoolWithoutWriting(PoolState& pool) {
  FileOps& files = TheFileOps();
  switch (files.Find(kLockFile)) {
    case Presence::Present: {
      const PoolLock lock(files, LockKind::Shared);
      return lock.Held() ? LookAtSavedPool(files, pool) : SavedPool::Damaged;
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

// The message waits for a key, so it is shown once the lock is let go.
void LoadPool() {
  PoolState loaded;
  switch (ReadSavedPool(TheFileOps(), loaded)) {
    case LoadResult::Loaded:
      thePool = loaded;
      poolInMemory = true;
      return;
    case LoadResult::NoPool:
      ShowFileMessage(kNoPoolMessage);
      return;
    case LoadResult::Unreadable:
      ShowFileMessage(kReadErrorMessage);
      return;
  }
}

namespace {

bool WriteAndKeep(const GenerationRequest* keep) {
  FileOps& files = TheFileOps();
  const PoolLock lock(files, LockKind::Alone);
  // A committed earlier save is finished first: its temporaries are about to be reused.
  if (!lock.Held() || !FinishCommittedSave(files) || !AbandonSave(files)) return false;
  // What is replaced, for the history to keep should it not hold it yet.
  std::optional<PoolImage> before;
  if (keep != nullptr && ReadPoolFiles(files, before.emplace()) != LoadResult::Loaded)
    before.reset();
  PoolImage image;
  EncodePool(thePool, image);
  if (!WriteTemporaries(files, image) || !Commit(files)) {
    AbandonSave(files);
    return false;
  }
  // Committed. Should putting the files in place fail now, the next load or save does it.
  FinishCommittedSave(files);
  // The pool is saved whatever happens to its generation.
  if (keep != nullptr)
    KeepGenerations(files, image, before, *keep, std::chrono::system_clock::now());
  return true;
}

bool ShowIfNotSaved(bool saved) {
  if (!saved) ShowFileMessage(kSaveErrorMessage);
  return saved;
}

}  // namespace

bool WritePoolFiles() { return WriteAndKeep(nullptr); }

bool WritePoolFilesInHistory(const GenerationRequest& keep) { return WriteAndKeep(&keep); }

bool SavePool() { return ShowIfNotSaved(WriteAndKeep(nullptr)); }

bool SavePoolInHistory(const GenerationRequest& keep) { return ShowIfNotSaved(WriteAndKeep(&keep)); }
