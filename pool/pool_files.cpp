#include "pool/pool_files.h"

#include <array>
#include <string>
#include <string_view>

#include "pool/file_ops.h"
#include "pool/pool_image.h"
#include "pool/pool_state.h"
#include "ui/screen.h"

// How a save replaces the four files so that a failure or a crash at any moment leaves
// either the complete old pool or the complete new one on disk, never a mixture:
//
//   1. Each new file is written under its own temporary name beside the old one
//      (PART1.PLX.new ... PART4.PLX.new), synced to the disk and closed; then the
//      directory is synced so that the four names are on the disk too.
//   2. The commit marker PLX.COMMIT is created (it is empty: being there is what it says)
//      and the directory is synced. Once that sync has succeeded the new pool is the
//      saved pool, even across a power cut: the four temporaries are whole and on the
//      disk, and whatever happens from here on, the marker tells the next load or save
//      to finish the job. (For a program that merely dies, creating the marker is enough.)
//   3. Each temporary is renamed over its old file, the directory is synced, the marker
//      is removed and the directory synced once more. Renaming a temporary that is
//      already gone is skipped, so finishing an interrupted step 3 again and again is
//      harmless.
//
// Every load and save starts by finishing what an earlier save left: with the marker
// there it does step 3 (rolls forward); without it, any temporaries belong to a save that
// never committed and the old files were never touched, so the temporaries are simply
// removed (rolled back). A save failing before its commit point removes the marker (if it
// got that far, and before anything else) and its temporaries, and reports the failure; a
// failure after the commit point is not a failed save, since the next load or save
// finishes the job.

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

constexpr std::string_view kNoPoolMessage = "No Hockey Pool has been previously saved!!!";
constexpr std::string_view kReadErrorMessage = "Error while reading. Please check drive.";
constexpr std::string_view kSaveErrorMessage = "Error while saving. Please check drive.";

void ShowFileMessage(std::string_view text) {
  ShowMessageAndWait(kMessageColumn, kMenuMessageRow, kMessageColours, text);
}

// Step 3 of a save whose marker is there. False when it cannot be told whether a save
// is pending, or a pending one cannot be finished.
bool FinishCommittedSave(FileOps& files) {
  const Presence marker = files.Find(kCommitMarker);
  if (marker != Presence::Present) return marker == Presence::Absent;
  for (const PoolFileNames& file : kPoolFiles) {
    const Presence temporary = files.Find(file.temporaryName);
    if (temporary == Presence::Unknown) return false;
    if (temporary == Presence::Present && !files.Rename(file.temporaryName, file.name))
      return false;
  }
  // The renames must be on the disk before the marker goes, or a power cut could bring
  // back some old files without the marker that says to replace them; and the marker
  // must be gone for good before a later save writes temporaries again.
  return files.SyncDirectory() && files.Remove(kCommitMarker) && files.SyncDirectory();
}

// Undoes a save that has not committed. The marker goes first and for good, because a
// marker without all four temporaries would have the next load mix old and new files.
void AbandonSave(FileOps& files, bool markerMayExist) {
  if (markerMayExist && !(files.Remove(kCommitMarker) && files.SyncDirectory())) return;
  for (const PoolFileNames& file : kPoolFiles) files.Remove(file.temporaryName);
}

bool WriteToDisk(FileOps& files, const char* name, std::span<const uint8_t> bytes) {
  const int handle = files.Create(name);
  if (handle < 0) return false;
  const bool written = files.Write(handle, bytes) && files.Sync(handle);
  return files.Close(handle) && written;
}

// Step 1 of a save.
bool WriteTemporaries(FileOps& files, const PoolImage& image) {
  for (int part = 0; part < kPartCount; ++part)
    if (!WriteToDisk(files, kPoolFiles[part].temporaryName, image.Part(part))) return false;
  return files.SyncDirectory();
}

// Step 2 of a save: its commit point.
bool CreateCommitMarker(FileOps& files) {
  const int handle = files.Create(kCommitMarker);
  return handle >= 0 && files.Close(handle) && files.SyncDirectory();
}

// All four files whole into the image; a file longer than its part is read no further.
bool ReadPoolFiles(FileOps& files, PoolImage& image) {
  std::array<int, kPartCount> handles;
  handles.fill(-1);
  bool opened = true;
  for (int part = 0; part < kPartCount && opened; ++part) {
    handles[part] = files.OpenForReading(kPoolFiles[part].name);
    opened = handles[part] >= 0;
  }
  bool read = opened;
  for (int part = 0; part < kPartCount && read; ++part) {
    const std::span<uint8_t> bytes = image.Part(part);
    read = files.Read(handles[part], bytes) == static_cast<long>(bytes.size());
  }
  // Everything needed was read by now, so a failing close loses nothing.
  for (int handle : handles)
    if (handle >= 0) files.Close(handle);
  return read;
}

}  // namespace

void LoadPool() {
  FileOps& files = TheFileOps();
  if (!FinishCommittedSave(files)) {
    ShowFileMessage(kReadErrorMessage);
    return;
  }
  // No marker is left now, so any temporaries are from a save that never committed.
  AbandonSave(files, false);
  if (!FileExists(kPoolFiles[0].name)) {
    ShowFileMessage(kNoPoolMessage);
    return;
  }
  // Read into a scratch copy, so that the pool in memory changes only when all is well.
  PoolImage image;
  PoolState loaded;
  if (!ReadPoolFiles(files, image) || !DecodePool(image, loaded)) {
    ShowFileMessage(kReadErrorMessage);
    return;
  }
  thePool = loaded;
  poolInMemory = true;
}

bool WritePoolFiles() {
  FileOps& files = TheFileOps();
  // A committed earlier save is finished first: its temporaries are about to be reused.
  if (!FinishCommittedSave(files)) return false;
  PoolImage image;
  EncodePool(thePool, image);
  if (!WriteTemporaries(files, image)) {
    AbandonSave(files, false);
    return false;
  }
  if (!CreateCommitMarker(files)) {
    AbandonSave(files, true);
    return false;
  }
  // Committed. Should putting the files in place fail now, the next load or save does it.
  FinishCommittedSave(files);
  return true;
}

void SavePool() {
  if (!WritePoolFiles()) ShowFileMessage(kSaveErrorMessage);
}
