#pragma once
// The real file calls with a log of every call, and four ways to spoil them: make chosen
// calls fail, stop doing anything after some call, as if the program had died there (the
// disk keeps exactly what was done up to that call), or act as a file system that cannot
// lock or a directory this user may not write. A pause takes no time, and another
// program's load or save can be run just before a chosen call.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "store/file_ops.h"
#include "tests/support/scoped_seam.h"

enum class FileCall {
  Find,
  OpenForReading,
  Create,
  CopyPermissions,
  Read,
  Write,
  Sync,
  Close,
  Rename,
  Remove,
  SyncDirectory,
  Identify,
  OpenLockFile,
  TryLock,
  TryShareLock,
  Pause,
  MakeFolder,
  ListFolder,
  SyncFolder,
  MayWrite,
  OpenFolder,
  OpenFolderIn,
  ListOpenFolder,
  RemoveIn,
  RemoveFolderIn
};

struct LoggedCall {
  FileCall call;
  std::string name;  // the file's name, also for calls on its handle; empty for SyncDirectory
};

class FaultyFileOps : public FileOps {
 public:
  // Lets go of the handles a stopped program left open, as the system does when it dies.
  ~FaultyFileOps() override;

  std::set<int> failCalls;            // the numbers (from 1) of the calls that fail
  int stopAfter = -1;                 // calls after this many do nothing and fail; -1 for never
  int meanwhileBefore = 0;            // the number of the call that `meanwhile` runs before
  std::function<void()> meanwhile;    // another program's doings, through other calls
  int pausedMilliseconds = 0;         // the time the pauses would have taken
  bool locksUnsupported = false;      // every try for a lock finds that locks are not supported
  bool directoryNotWritable = false;  // a lock file that is not there cannot be created
  std::vector<LoggedCall> log;
  long bytesRead = 0;  // by the reads that went through

  Presence Find(const std::string& name) override;
  int OpenForReading(const std::string& name, Links links) override;
  int Create(const std::string& name) override;
  bool CopyPermissions(const std::string& model, int file) override;
  long Read(int file, std::span<uint8_t> data) override;
  bool Write(int file, std::span<const uint8_t> data) override;
  bool Sync(int file) override;
  bool Close(int file) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& name) override;
  bool SyncDirectory() override;
  bool Identify(const std::string& name, FileIdentity& identity) override;
  int OpenLockFile(const std::string& name) override;
  LockAttempt TryLock(int file) override;
  LockAttempt TryShareLock(int file) override;
  void Pause(int milliseconds) override;
  bool MakeFolder(const std::string& name) override;
  bool ListFolder(const std::string& name, std::vector<std::string>& names) override;
  bool SyncFolder(const std::string& name) override;
  bool MayWrite(const std::string& name) override;
  int OpenFolder(const std::string& name) override;
  int OpenFolderIn(int folder, const std::string& name) override;
  bool ListOpenFolder(int folder, std::vector<std::string>& names) override;
  bool RemoveIn(int folder, const std::string& name) override;
  bool RemoveFolderIn(int folder, const std::string& name) override;

 private:
  // Logs the call and tells whether it is to go through; a call made to fail fails with
  // an input or output error, a write with a full disk.
  bool Allow(FileCall call, const std::string& name);
  bool Allow(FileCall call, int file) { return Allow(call, namesOfHandles_[file]); }
  // The name of what is inside the folder of a handle, as the log gives it.
  std::string NameIn(int folder, const std::string& name) {
    return namesOfHandles_[folder] + "/" + name;
  }
  // The outcomes of real calls, with their errors when they failed.
  bool Real(bool done) {
    if (!done) NoteError(RealFileOps().LastError());
    return done;
  }
  long Real(long result) {
    if (result < 0) NoteError(RealFileOps().LastError());
    return result;
  }
  // A failing try finds the lock busy, as if another program held it a moment.
  LockAttempt TryThrough(FileCall call, int file, LockAttempt (FileOps::*attempt)(int));
  int NameHandle(int file, const std::string& name);
  // The program is taken to have died before the latest call.
  bool Stopped() const;

  std::map<int, std::string> namesOfHandles_;  // of the handles still open
};

// A save, or a load, made through calls that fail, stop or wait as `faulty` says.
template <typename Operation>
auto Through(FaultyFileOps& faulty, Operation operation) {
  const ScopedFileOps installed(faulty);
  return operation();
}
