#include "pool/file_ops.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace {

// A call that a signal interrupted before it did anything is made again.
template <typename Call>
auto RetryInterrupted(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

// Every open is non-blocking, so that a pipe or a device under a pool file's name cannot
// hold the program up, and what is not a regular file is let go again at once.
int OpenRegularFile(const std::string& name, int flags) {
  const int file = RetryInterrupted(
      [&] { return open(name.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666); });
  if (file < 0) return -1;
  struct stat facts;
  if (fstat(file, &facts) == 0 && S_ISREG(facts.st_mode)) return file;
  close(file);
  return kNotARegularFile;
}

class RealFiles : public FileOps {
 public:
  Presence Find(const std::string& name) override {
    if (access(name.c_str(), F_OK) == 0) return Presence::Present;
    return errno == ENOENT ? Presence::Absent : Presence::Unknown;
  }

  int OpenForReading(const std::string& name) override { return OpenRegularFile(name, O_RDONLY); }

  // Only ever a new file: whatever someone left under the name, a link to another file
  // among them, is not written through.
  int Create(const std::string& name) override {
    return RetryInterrupted([&] {
      return open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                  0666);
    });
  }

  bool CopyPermissions(const std::string& model, int file) override {
    struct stat facts;
    if (stat(model.c_str(), &facts) != 0) return errno == ENOENT;
    return fchmod(file, facts.st_mode & 0777) == 0;
  }

  long Read(int file, std::span<uint8_t> data) override {
    size_t done = 0;
    while (done < data.size()) {
      const ssize_t got =
          RetryInterrupted([&] { return read(file, data.data() + done, data.size() - done); });
      if (got < 0) return -1;
      if (got == 0) break;
      done += static_cast<size_t>(got);
    }
    return static_cast<long>(done);
  }

  bool Write(int file, std::span<const uint8_t> data) override {
    size_t done = 0;
    while (done < data.size()) {
      const ssize_t put =
          RetryInterrupted([&] { return write(file, data.data() + done, data.size() - done); });
      if (put <= 0) return false;
      done += static_cast<size_t>(put);
    }
    return true;
  }

  bool Sync(int file) override {
    return RetryInterrupted([&] { return fsync(file); }) == 0;
  }

  // A close is not retried: the descriptor is gone whatever close reports.
  bool Close(int file) override { return close(file) == 0; }

  bool Rename(const std::string& from, const std::string& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0;
  }

  bool Remove(const std::string& name) override {
    return unlink(name.c_str()) == 0 || errno == ENOENT;
  }

  bool SyncDirectory() override { return SyncFolder("."); }

  bool Identify(const std::string& name, FileIdentity& identity) override {
    struct stat facts;
    if (lstat(name.c_str(), &facts) != 0) return false;
    identity = {static_cast<uint64_t>(facts.st_dev), static_cast<uint64_t>(facts.st_ino),
                static_cast<int64_t>(facts.st_size),
                static_cast<int64_t>(facts.st_mtim.tv_sec) * 1000000000 + facts.st_mtim.tv_nsec};
    return true;
  }

  // Opened for writing whenever the directory allows it: where locks are emulated by
  // byte-range locks (NFS), an exclusive one needs a handle for writing. In a directory
  // the program may only read, a lock file that is there is locked through a handle for
  // reading.
  int OpenLockFile(const std::string& name) override {
    const int file = OpenRegularFile(name, O_RDWR | O_CREAT | O_NOFOLLOW);
    if (file >= 0) return file;
    if (file == kNotARegularFile) return -1;
    const bool notWritable = errno == EACCES || errno == EROFS || errno == EPERM;
    const int forReading = OpenRegularFile(name, O_RDONLY | O_NOFOLLOW);
    if (forReading >= 0) return forReading;
    return notWritable && errno == ENOENT ? kDirectoryNotWritable : -1;
  }

  LockAttempt TryLock(int file) override { return TryFlock(file, LOCK_EX); }
  LockAttempt TryShareLock(int file) override { return TryFlock(file, LOCK_SH); }

  // A signal cuts the sleep short; the rest is slept, so that a wait lasts what it says.
  void Pause(int milliseconds) override {
    timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (clock_nanosleep(CLOCK_MONOTONIC, 0, &left, &left) == EINTR) {
    }
  }

 private:
  static LockAttempt TryFlock(int file, int kind) {
    if (RetryInterrupted([&] { return flock(file, kind | LOCK_NB); }) == 0)
      return LockAttempt::Taken;
    switch (errno) {
      case EWOULDBLOCK:
        return LockAttempt::Busy;
      // No lock manager (ENOLCK), or locks emulated by byte-range locks that refuse the
      // handle (EBADF): the file system cannot lock this file.
      case ENOLCK:
      case EBADF:
      case EOPNOTSUPP:
        return LockAttempt::Unsupported;
      default:
        return LockAttempt::Failed;
    }
  }

  // With the permissions of any new folder (0777 less the umask).
  bool MakeFolder(const std::string& name) override { return mkdir(name.c_str(), 0777) == 0; }

  bool ListFolder(const std::string& name, std::vector<std::string>& names) override {
    DIR* folder = opendir(name.c_str());
    if (folder == nullptr) return false;
    names.clear();
    errno = 0;
    while (const dirent* entry = readdir(folder)) {
      const std::string_view entryName = entry->d_name;
      if (entryName != "." && entryName != "..") names.emplace_back(entryName);
    }
    const bool complete = errno == 0;
    closedir(folder);
    return complete;
  }

  bool RemoveFolder(const std::string& name) override {
    return rmdir(name.c_str()) == 0 || errno == ENOENT;
  }

  bool SyncFolder(const std::string& name) override {
    const int folder = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool synced = Sync(folder);
    return Close(folder) && synced;
  }
};

FileOps* fileOpsInUse = nullptr;  // the real calls

}  // namespace

FileOps& RealFileOps() {
  static RealFiles real;
  return real;
}

FileOps& TheFileOps() { return fileOpsInUse != nullptr ? *fileOpsInUse : RealFileOps(); }

void UseFileOps(FileOps& ops) { fileOpsInUse = &ops; }
