#pragma once
// The pool on disk: PART1.PLX to PART4.PLX in the current directory, always loaded and
// saved as one set, under the pool's lock (store/pool_lock.h) and by the commit protocol
// of store/save_protocol.h. Nothing here is shown to the user: the caller tells what
// happened, in the words below, and watches any wait for the lock.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "pool/pool_state.h"
#include "store/pool_lock.h"
#include "store/save_protocol.h"

// The words the program and the companion commands use for what a load or save found.
inline constexpr std::string_view kNoPoolMessage = "No Hockey Pool has been previously saved!!!";
inline constexpr std::string_view kReadErrorMessage = "Error while reading. Please check drive.";
inline constexpr std::string_view kSaveErrorMessage = "Error while saving. Please check drive.";

// What the companion commands say of a pool that could not be read (Damaged) or saved
// (Failed): the system's reason when a file call gave one, as in "the pool could not be
// saved: No space left on device"; without one, the program's own words.
std::string ReadFailureText(int error);
std::string SaveFailureText(int error);

// Reads the four files into `loaded`, which is left as it was unless Read; what it found,
// with the fingerprints of the files loaded. In a directory this user may not write and
// that has no lock file yet, the files are read as the companion commands read them, and
// loaded when no save is pending there and none ran during the reading.
PoolRead LoadPoolFiles(PoolState& loaded, const LockWait& wait);

// One save of the four files, the pool's lock held from the making of this to its end:
// what keeps the pool's history (the season's save) does its part around the commit
// while nothing else can touch the files. Made, it has taken the lock (waiting as `wait`
// says), finished whatever an earlier save left and checked that the files may be
// replaced; with `expected`, the fingerprints of the pool the saved one was made from, it
// also goes no further unless that is still the pool on disk (Changed), so that of two
// saves at once neither replaces the other's change unseen.
class PoolFilesSave {
 public:
  PoolFilesSave(FileOps& files, const LockWait& wait,
                const std::optional<PoolFingerprints>& expected);
  PoolFilesSave(const PoolFilesSave&) = delete;
  PoolFilesSave& operator=(const PoolFilesSave&) = delete;

  // Whether the save may go on to its commit; when not, Result says why, and nothing was
  // touched.
  bool Ready() const { return ready_; }
  // The pool on disk the save replaces, read once; nullptr when there is none or it cannot
  // be read whole. Let go of with ForgetReplaced, so that its room is the new image's.
  const PoolImage* Replaced();
  void ForgetReplaced() { replaced_.reset(); }
  // Writes the image as the new set of files and commits it, once and only when Ready.
  // After a failure the old set stays as it was.
  SaveResult WriteAndCommit(const PoolImage& image);
  const SaveResult& Result() const { return result_; }

 private:
  bool ReadReplaced();

  FileOps& files_;
  const PoolLock lock_;
  bool ready_ = false;
  bool replacedRead_ = false;
  std::unique_ptr<PoolImage> replaced_;  // some 50 KB: on the heap, not in a stack frame
  SaveResult result_;
};

// Writes the pool as a new set of files replacing the old set, as PoolFilesSave does; a
// pool file this user may not write is a failure before anything is written.
SaveResult SavePoolFiles(const PoolState& pool, const LockWait& wait,
                         const std::optional<PoolFingerprints>& expected = std::nullopt);
