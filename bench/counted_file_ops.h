/*
 * Puts a counting layer over the real file calls, so that a benchmark can tell what a save or a
 * read touched. Calls are forwarded to RealFileOps(), and those that open, read or list also add
 * to the public counters. Most results pass through Noted, which carries the real object's last
 * error along.
 */
#pragma once
// The real file calls, counted: what was opened (files and folders, by name), the bytes
// read and the folders listed. With `syncs` false every sync is skipped, for building a
// long season quickly where only reads are measured afterwards.

#include <cstdint>
#include <string>
#include <vector>

#include "store/file_ops.h"

class CountedFileOps : public FileOps {
 public:
  bool syncs = true;
  // Names are added before the call is tried, so a failed open counts and a name opened twice
  // appears twice. Folders end in "/", which lets a reader of the list tell them from files.
  std::vector<std::string> opened;  // every file and folder opened, in order
  uint64_t bytesRead = 0;
  int listings = 0;

  // Leaves syncs as it was set.
  void Clear() {
    opened.clear();
    bytesRead = 0;
    listings = 0;
  }

  Presence Find(const std::string& name) override { return Real().Find(name); }
  int OpenForReading(const std::string& name, Links links) override {
    opened.push_back(name);
    return Noted(Real().OpenForReading(name, links));
  }
  int Create(const std::string& name) override {
    opened.push_back(name);
    return Noted(Real().Create(name));
  }
  bool MayWrite(const std::string& name) override { return Noted(Real().MayWrite(name)); }
  bool CopyPermissions(const std::string& model, int file) override {
    return Noted(Real().CopyPermissions(model, file));
  }
  long Read(int file, std::span<uint8_t> data) override {
    const long got = Real().Read(file, data);
    // A negative result must not be added: as an unsigned number, -1 would wrap round and lower
    // the total by one.
    if (got > 0) bytesRead += static_cast<uint64_t>(got);
    return Noted(got);
  }
  bool Write(int file, std::span<const uint8_t> data) override {
    return Noted(Real().Write(file, data));
  }
  // With syncs false this reports success without reaching the disk.
  bool Sync(int file) override { return !syncs || Noted(Real().Sync(file)); }
  bool Close(int file) override { return Noted(Real().Close(file)); }
  bool Rename(const std::string& from, const std::string& to) override {
    return Noted(Real().Rename(from, to));
  }
  bool Remove(const std::string& name) override { return Noted(Real().Remove(name)); }
  bool SyncDirectory() override { return !syncs || Noted(Real().SyncDirectory()); }
  bool Identify(const std::string& name, FileIdentity& identity) override {
    return Noted(Real().Identify(name, identity));
  }
  int OpenLockFile(const std::string& name) override {
    opened.push_back(name);
    return Noted(Real().OpenLockFile(name));
  }
  LockAttempt TryLock(int file) override { return Real().TryLock(file); }
  LockAttempt TryShareLock(int file) override { return Real().TryShareLock(file); }
  void Pause(int milliseconds) override { Real().Pause(milliseconds); }
  bool MakeFolder(const std::string& name) override { return Noted(Real().MakeFolder(name)); }
  bool ListFolder(const std::string& name, std::vector<std::string>& names) override {
    ++listings;
    opened.push_back(name + "/");
    return Noted(Real().ListFolder(name, names));
  }
  bool SyncFolder(const std::string& name) override {
    return !syncs || Noted(Real().SyncFolder(name));
  }
  int OpenFolder(const std::string& name) override {
    opened.push_back(name + "/");
    return Noted(Real().OpenFolder(name));
  }
  // The name is recorded as given, relative to the open folder, so its parent's path is absent.
  int OpenFolderIn(int folder, const std::string& name) override {
    opened.push_back(name + "/");
    return Noted(Real().OpenFolderIn(folder, name));
  }
  // Adds no name, as the handle given was already recorded when it was opened.
  bool ListOpenFolder(int folder, std::vector<std::string>& names) override {
    ++listings;
    return Noted(Real().ListOpenFolder(folder, names));
  }
  bool RemoveIn(int folder, const std::string& name) override {
    return Noted(Real().RemoveIn(folder, name));
  }
  bool RemoveFolderIn(int folder, const std::string& name) override {
    return Noted(Real().RemoveFolderIn(folder, name));
  }

 private:
  // Goes to the real calls by name, not to whichever are in use, since those may be this very
  // object.
  static FileOps& Real() { return RealFileOps(); }
  // The argument is evaluated before the body runs, so the real call has finished when its error
  // is fetched.
  template <typename Result>
  Result Noted(Result result) {
    NoteError(Real().LastError());
    return result;
  }
};
