/*
 * Puts a test's faults between the store code and the real file calls. Nearly every method here
 * takes the same path: Allow gives the call its number and decides its fate, RealFileOps() does
 * the work if it may, and Real passes on the error of a failed one. The log doubles as the
 * counter, so its length is the number of the latest call, and refused calls count too. Handles
 * carry the name they were opened under, which lets later calls on them be logged by name.
 */
#include "tests/store/faulty_file_ops.h"

#include <cerrno>

// Closes through the real calls directly, so nothing is logged and no chosen failure can get in
// the way. Close takes its handle out of the map, so none is closed twice.
FaultyFileOps::~FaultyFileOps() {
  for (const auto& [file, name] : namesOfHandles_) RealFileOps().Close(file);
}

// Counts on the latest call being logged already. With stopAfter at 3, calls 1 to 3 go through and
// the fourth makes the log 4 long, which stops it; 0 stops the very first.
bool FaultyFileOps::Stopped() const {
  return stopAfter >= 0 && static_cast<int>(log.size()) > stopAfter;
}

bool FaultyFileOps::Allow(FileCall call, const std::string& name) {
  // Runs before the call is logged, hence the + 1: for meanwhileBefore 3 the log holds two calls.
  // Were `meanwhile` to call this same object, the length would be unchanged and it would start
  // itself again without end.
  if (meanwhile && static_cast<int>(log.size()) + 1 == meanwhileBefore) meanwhile();
  log.push_back({call, name});
  const bool allowed = !failCalls.contains(static_cast<int>(log.size())) && !Stopped();
  if (!allowed) NoteError(call == FileCall::Write ? ENOSPC : EIO);
  return allowed;
}

int FaultyFileOps::NameHandle(int file, const std::string& name) {
  if (file >= 0) namesOfHandles_[file] = name;
  // The cast picks the overload that takes negative numbers as failures; a plain int would suit
  // bool and long equally and not compile.
  return static_cast<int>(Real(static_cast<long>(file)));
}

Presence FaultyFileOps::Find(const std::string& name) {
  // A refused look answers Unknown, not Absent, so the caller cannot take a failure for a missing
  // file.
  if (!Allow(FileCall::Find, name)) return Presence::Unknown;
  const Presence found = RealFileOps().Find(name);
  Real(found == Presence::Present);
  return found;
}

int FaultyFileOps::OpenForReading(const std::string& name, Links links) {
  return Allow(FileCall::OpenForReading, name)
             ? NameHandle(RealFileOps().OpenForReading(name, links), name)
             : -1;
}

int FaultyFileOps::Create(const std::string& name) {
  return Allow(FileCall::Create, name) ? NameHandle(RealFileOps().Create(name), name) : -1;
}

bool FaultyFileOps::MayWrite(const std::string& name) {
  return Allow(FileCall::MayWrite, name) && Real(RealFileOps().MayWrite(name));
}

bool FaultyFileOps::CopyPermissions(const std::string& model, int file) {
  return Allow(FileCall::CopyPermissions, file) && Real(RealFileOps().CopyPermissions(model, file));
}

long FaultyFileOps::Read(int file, std::span<uint8_t> data) {
  if (!Allow(FileCall::Read, file)) return -1;
  const long got = Real(RealFileOps().Read(file, data));
  if (got > 0) bytesRead += got;
  return got;
}

// A failing write puts down half of the bytes first, as a disk that fills up would.
bool FaultyFileOps::Write(int file, std::span<const uint8_t> data) {
  if (Allow(FileCall::Write, file)) return Real(RealFileOps().Write(file, data));
  // Of 9 bytes, 4 reach the file. A stopped program writes none, since its disk must stay as it
  // was.
  if (!Stopped()) RealFileOps().Write(file, data.first(data.size() / 2));
  return false;
}

bool FaultyFileOps::Sync(int file) {
  return Allow(FileCall::Sync, file) && Real(RealFileOps().Sync(file));
}

// Like the real close, a failing one still lets go of the handle, unless the program is
// taken to have stopped.
bool FaultyFileOps::Close(int file) {
  // Has to come before the erase, as it looks up the handle's name for the log.
  const bool allowed = Allow(FileCall::Close, file);
  if (Stopped()) return false;
  namesOfHandles_.erase(file);
  const bool closed = Real(RealFileOps().Close(file));
  return allowed && closed;
}

bool FaultyFileOps::Rename(const std::string& from, const std::string& to) {
  return Allow(FileCall::Rename, from) && Real(RealFileOps().Rename(from, to));
}

bool FaultyFileOps::Remove(const std::string& name) {
  return Allow(FileCall::Remove, name) && Real(RealFileOps().Remove(name));
}

bool FaultyFileOps::SyncDirectory() {
  return Allow(FileCall::SyncDirectory, "") && Real(RealFileOps().SyncDirectory());
}

int FaultyFileOps::OpenLockFile(const std::string& name) {
  if (!Allow(FileCall::OpenLockFile, name)) return -1;
  // This look bypasses the log, so it shifts no call numbers. A lock file that exists is still
  // opened.
  if (directoryNotWritable && RealFileOps().Find(name) == Presence::Absent)
    return kDirectoryNotWritable;
  return NameHandle(RealFileOps().OpenLockFile(name), name);
}

bool FaultyFileOps::Identify(const std::string& name, FileIdentity& identity) {
  return Allow(FileCall::Identify, name) && Real(RealFileOps().Identify(name, identity));
}

LockAttempt FaultyFileOps::TryThrough(FileCall call, int file,
                                      LockAttempt (FileOps::*attempt)(int)) {
  // Refusal is settled first, so a call chosen to fail reports Busy even with locksUnsupported
  // set.
  if (!Allow(call, file)) return LockAttempt::Busy;
  if (locksUnsupported) return LockAttempt::Unsupported;
  return (RealFileOps().*attempt)(file);
}

LockAttempt FaultyFileOps::TryLock(int file) {
  return TryThrough(FileCall::TryLock, file, &FileOps::TryLock);
}

LockAttempt FaultyFileOps::TryShareLock(int file) {
  return TryThrough(FileCall::TryShareLock, file, &FileOps::TryShareLock);
}

void FaultyFileOps::Pause(int milliseconds) {
  if (Allow(FileCall::Pause, "")) pausedMilliseconds += milliseconds;
}

bool FaultyFileOps::MakeFolder(const std::string& name) {
  return Allow(FileCall::MakeFolder, name) && Real(RealFileOps().MakeFolder(name));
}

bool FaultyFileOps::ListFolder(const std::string& name, std::vector<std::string>& names) {
  return Allow(FileCall::ListFolder, name) && Real(RealFileOps().ListFolder(name, names));
}

bool FaultyFileOps::SyncFolder(const std::string& name) {
  return Allow(FileCall::SyncFolder, name) && Real(RealFileOps().SyncFolder(name));
}

int FaultyFileOps::OpenFolder(const std::string& name) {
  return Allow(FileCall::OpenFolder, name) ? NameHandle(RealFileOps().OpenFolder(name), name) : -1;
}

int FaultyFileOps::OpenFolderIn(int folder, const std::string& name) {
  // Names grow with depth: opening "b" in the handle of "a" records "a/b", and "c" inside that is
  // logged as "a/b/c". The real call still gets the bare name.
  const std::string inside = NameIn(folder, name);
  return Allow(FileCall::OpenFolderIn, inside)
             ? NameHandle(RealFileOps().OpenFolderIn(folder, name), inside)
             : -1;
}

bool FaultyFileOps::ListOpenFolder(int folder, std::vector<std::string>& names) {
  return Allow(FileCall::ListOpenFolder, folder) &&
         Real(RealFileOps().ListOpenFolder(folder, names));
}

bool FaultyFileOps::RemoveIn(int folder, const std::string& name) {
  return Allow(FileCall::RemoveIn, NameIn(folder, name)) &&
         Real(RealFileOps().RemoveIn(folder, name));
}

bool FaultyFileOps::RemoveFolderIn(int folder, const std::string& name) {
  return Allow(FileCall::RemoveFolderIn, NameIn(folder, name)) &&
         Real(RealFileOps().RemoveFolderIn(folder, name));
}
