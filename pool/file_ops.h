#pragma once
// The file calls that loading and saving the pool make, behind one small interface.
// The program uses the real calls on the current directory; tests put a wrapper in
// between that makes a chosen call fail, or stops everything after some call as if
// the program had died there.

#include <cstdint>
#include <span>
#include <string>

// Whether a file is there; Unknown when the system could not tell.
enum class Presence { Absent, Present, Unknown };

class FileOps {
 public:
  virtual ~FileOps() = default;

  virtual Presence Find(const std::string& name) = 0;
  // A handle for the file, or -1 when it cannot be opened.
  virtual int OpenForReading(const std::string& name) = 0;
  // Creates the file, or empties it when it exists; -1 when that fails.
  virtual int Create(const std::string& name) = 0;
  // Fills data from the file; fewer bytes only at its end. The count, or -1 on failure.
  virtual long Read(int file, std::span<uint8_t> data) = 0;
  // Writes all of data, or fails.
  virtual bool Write(int file, std::span<const uint8_t> data) = 0;
  // Waits until what was written to the file is on the disk.
  virtual bool Sync(int file) = 0;
  virtual bool Close(int file) = 0;
  // Puts `from` in the place of `to` in one step, replacing `to` if it exists.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // True when the file is gone afterwards, also when it was never there.
  virtual bool Remove(const std::string& name) = 0;
  // Waits until the names created, renamed or removed in the current directory are on
  // the disk.
  virtual bool SyncDirectory() = 0;
};

// The calls in use; the real ones until UseFileOps chooses others.
FileOps& TheFileOps();
void UseFileOps(FileOps& ops);
// The operating system's calls.
FileOps& RealFileOps();
