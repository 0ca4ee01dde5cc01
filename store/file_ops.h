#pragma once
// The file calls that loading and saving the pool make, behind one small interface.
// The program uses the real calls on the current directory; tests put a wrapper in
// between that makes a chosen call fail, stops everything after some call as if the
// program had died there, or lets another load or save run in the middle.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Whether a file is there; Unknown when the system could not tell.
enum class Presence { Absent, Present, Unknown };

// What OpenForReading gives for a name that holds something other than a regular file
// (a pipe, a device): such a thing is not opened for reading, since a read of it could
// wait for ever.
constexpr int kNotARegularFile = -2;

// What OpenLockFile gives when the lock file is not there and this user may not create
// files in the directory (read-only media, a folder of someone else's).
constexpr int kDirectoryNotWritable = -3;

// Whether an open goes through a symbolic link under the name. A pool file may be one (the
// pool kept elsewhere and linked in, as a user may set it up); what the program makes for
// itself beside the pool, the history and the printer file, never is: a link there would
// read or write wherever it points.
enum class Links { Follow, Refuse };

// The operating system's open of a regular file, the one way every file of the program is
// opened: never waiting (a pipe or a device under the name could hold the program up at
// the open or at the first read), never taking a terminal, not inherited by the programs
// it starts. A handle; kNotARegularFile for a folder (errno EISDIR) or anything else that
// is not a regular file (EINVAL); -1 when the open fails, with errno (ELOOP for a link
// refused).
int OpenRegularFile(const std::string& name, int flags, Links links);

// The system's words for an errno value: "No space left on device".
std::string ErrorText(int error);

// How a try for a lock went.
enum class LockAttempt {
  Taken,
  Busy,         // another handle holds it
  Unsupported,  // the file system has no locks (no lock manager on a network mount)
  Failed,
};

// What tells one version of a file from another without reading it: a save replaces
// each file by a new one, so any change shows in at least one of these.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;
};

class FileOps {
 public:
  virtual ~FileOps() = default;

  // The error (an errno value) of the latest call that failed, kept here as the call left
  // it: errno itself changes with whatever runs after the failure, a cleanup included, and
  // what a failure is reported as must be the call's own reason.
  int LastError() const { return lastError_; }
  // What fails for a reason of its own rather than a call's (a file of the wrong size, a
  // fingerprint that does not match) says so, so that no earlier call's error is taken
  // for its reason: LastError is then 0.
  void NoteFailureOfItsOwn() { lastError_ = 0; }

  virtual Presence Find(const std::string& name) = 0;
  // A handle for reading the regular file, kNotARegularFile, or -1 when it cannot be
  // opened (a symbolic link is, when links are refused). Never waits.
  virtual int OpenForReading(const std::string& name, Links links) = 0;
  // Creates a new regular file with the permissions of any new file (0666 less the
  // umask); -1 when that fails, also when the name is taken, be it by a symbolic link.
  virtual int Create(const std::string& name) = 0;
  // Whether this user could open the file for writing, as the system would decide it (so
  // the superuser may); true when there is no such file.
  virtual bool MayWrite(const std::string& name) = 0;
  // Gives the file the permission bits of the file `model`; nothing to do when there is
  // no `model`.
  virtual bool CopyPermissions(const std::string& model, int file) = 0;
  // Fills data from the file; fewer bytes only at its end. The count, or -1 on failure.
  virtual long Read(int file, std::span<uint8_t> data) = 0;
  // Writes all of data, or fails.
  virtual bool Write(int file, std::span<const uint8_t> data) = 0;
  // Waits until what was written to the file is on the disk.
  virtual bool Sync(int file) = 0;
  // Also lets go of a lock taken with TryLock.
  virtual bool Close(int file) = 0;
  // Puts `from` in the place of `to` in one step, replacing `to` if it exists.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // True when the file is gone afterwards, also when it was never there.
  virtual bool Remove(const std::string& name) = 0;
  // Waits until the names created, renamed or removed in the current directory are on
  // the disk.
  virtual bool SyncDirectory() = 0;
  // The identity of the file under the name, not following a symbolic link; false when
  // there is none or it cannot be told.
  virtual bool Identify(const std::string& name, FileIdentity& identity) = 0;
  // A handle on the lock file shared by every program that uses this directory,
  // created when it is not there yet; kDirectoryNotWritable, or -1 when it cannot be had.
  virtual int OpenLockFile(const std::string& name) = 0;
  // Takes the lock of the lock file for this handle, unless another handle holds it;
  // never waits.
  virtual LockAttempt TryLock(int file) = 0;
  // Takes a shared lock of a file opened for reading, unless a handle holds the lock
  // that TryLock takes; never waits. Also let go of by Close.
  virtual LockAttempt TryShareLock(int file) = 0;
  // Lets the time pass, on a clock that is not set back or forth with the time of day.
  virtual void Pause(int milliseconds) = 0;

  // Folders, for the history of the pool kept beside its files. Names are relative to
  // the current directory, like the files' names; a symbolic link is never taken for the
  // folder it leads to.
  // Creates a new folder with the permissions of any new folder (0777 less the umask) that
  // the current directory, the pool's folder, also has: what is kept beside the pool is
  // open to no one the pool's folder is closed to. False when that fails, also when the
  // name is taken.
  virtual bool MakeFolder(const std::string& name) = 0;
  // The names in the folder (without "." and ".."), in no order; false when it cannot
  // be listed.
  virtual bool ListFolder(const std::string& name, std::vector<std::string>& names) = 0;
  // Waits until the names created, renamed or removed in the folder are on the disk.
  virtual bool SyncFolder(const std::string& name) = 0;

  // The same, for what is done inside one folder through a handle on it, so that nothing
  // done there reaches outside it, whatever is renamed or linked meanwhile.
  // A handle on the folder, which must be a folder itself and not a symbolic link; -1
  // otherwise (the error ELOOP for a link, ENOTDIR for anything else but a folder).
  virtual int OpenFolder(const std::string& name) = 0;
  // The same for a name inside the folder of a handle.
  virtual int OpenFolderIn(int folder, const std::string& name) = 0;
  // ListFolder for the folder of a handle.
  virtual bool ListOpenFolder(int folder, std::vector<std::string>& names) = 0;
  // Removes the name from the folder of a handle when it is anything but a folder (a
  // symbolic link is removed itself); true when it is gone, also when it was never there.
  virtual bool RemoveIn(int folder, const std::string& name) = 0;
  // Removes an empty folder from the folder of a handle; true when it is gone, also when
  // it was never there.
  virtual bool RemoveFolderIn(int folder, const std::string& name) = 0;

 protected:
  void NoteError(int error) { lastError_ = error; }

 private:
  int lastError_ = 0;
};

// The calls in use; the real ones until UseFileOps chooses others.
FileOps& TheFileOps();
void UseFileOps(FileOps& ops);
// The operating system's calls.
FileOps& RealFileOps();
