#pragma once
// The four pool files, and how a save replaces them: the commit-and-fingerprint protocol.
//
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
// finished by the next load or save. Each of these steps is taken only under the pool's
// lock (store/pool_lock.h).

#include <array>
#include <cstdint>
#include <optional>

#include "store/file_ops.h"
#include "store/pool_image.h"

struct PoolFileNames {
  const char* name;
  const char* temporaryName;
};
// The names are the parts' own (pool_image.h), which the history's copies also take.
inline constexpr std::array<PoolFileNames, kPartCount> kPoolFiles = {{
    {kPartFileNames[0], "PART1.PLX.new"},
    {kPartFileNames[1], "PART2.PLX.new"},
    {kPartFileNames[2], "PART3.PLX.new"},
    {kPartFileNames[3], "PART4.PLX.new"},
}};
inline constexpr const char* kCommitMarker = "PLX.COMMIT";
inline constexpr const char* kNewCommitMarker = "PLX.COMMIT.new";

// The 64-bit FNV-1a fingerprint of each of the four files of the image, in file order: what
// the commit marker holds for a save of that image.
using PoolFingerprints = std::array<uint64_t, kPartCount>;
PoolFingerprints FingerprintsOf(const PoolImage& image);
// Those of two images, made together in little more than the time of one.
std::array<PoolFingerprints, 2> FingerprintsOf(const PoolImage& first, const PoolImage& second);

// What a read or a save of the pool files did, each with the reason the system gave for the
// file call that failed, so that whoever tells the user can say why.
// What a read of the saved pool found.
enum class ReadOutcome {
  Read,
  NoPool,          // no pool has been saved here
  Damaged,         // a file cannot be read whole, or its counts do not fit
  SaveUnfinished,  // a save committed but was cut short, and it cannot be finished here
  Busy,            // another program kept the lock for the whole wait
};

struct PoolRead {
  ReadOutcome outcome = ReadOutcome::Damaged;
  int error = 0;  // the errno of the file call that failed; 0 when none did
  // Of the four files as read, when Read and asked for: what a save made from this pool
  // expects to find on disk.
  PoolFingerprints fingerprints{};
};

enum class SaveOutcome {
  Saved,    // the new set is in place, or certain to be put in place by the next load or save
  Busy,     // another program kept the lock for the whole wait; nothing was touched
  Failed,   // the old set stays as it was
  Changed,  // the pool on disk is not the one the save expects; nothing was touched
};

struct SaveResult {
  SaveOutcome outcome = SaveOutcome::Failed;
  int error = 0;  // the errno of the file call that failed; 0 when none did
};

// Whether this user could write each of the four files that are there, as an open for
// writing would decide it. A file that is write-protected is not replaced behind its
// owner's back: the save fails before anything is written.
bool MayReplacePoolFiles(FileOps& files);
// Step 1 of a save, after AbandonSave: the four temporaries and the marker's temporary
// written, synced and named on the disk.
bool WriteTemporaries(FileOps& files, const PoolImage& image);
// Step 2 of a save. False when the save has not happened: the marker is not in place.
bool Commit(FileOps& files);
// Step 3 of a save whose marker is there, also of one an earlier run left. True when
// there is nothing left to finish; false when it cannot be told whether a save is
// pending, or a pending one cannot be finished.
bool FinishCommittedSave(FileOps& files);
// Removes the temporaries of a save that has not committed; false when one stays.
bool AbandonSave(FileOps& files);

// All four files whole into the image (Read, NoPool or Damaged, no fingerprints); a file
// longer than its part is read no further. The opening of PART1.PLX is the test whether
// there is a pool at all; a pipe or a device under its name is a damaged pool.
PoolRead ReadPoolFiles(FileOps& files, PoolImage& image);
// What such a read gave, decoded into the pool with the image's fingerprints; Damaged when
// its counts do not fit.
PoolRead DecodeRead(const PoolImage& image, PoolRead read, PoolState& pool);
