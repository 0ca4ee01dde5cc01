#include "store/file_ops.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

class RealFiles : public FileOps {
 public:
  Presence Find(const std::string& name) override {
    if (access(name.c_str(), F_OK) == 0) return Presence::Present;
    NoteError(errno);
    return errno == ENOENT ? Presence::Absent : Presence::Unknown;
  }

  int OpenForReading(const std::string& name, Links links) override {
    return Noted(OpenRegularFile(name, O_RDONLY, links));
  }

  // Only ever a new file: whatever someone left under the name, a link to another file
  // among them, is not written through.
  int Create(const std::string& name) override {
    return Noted(RetryInterrupted([&] {
      return open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                  0666);
    }));
  }

  // The effective user's rights, as an open decides them.
  bool MayWrite(const std::string& name) override {
    return Succeeded(faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT);
  }

  bool CopyPermissions(const std::string& model, int file) override {
    struct stat facts;
    if (stat(model.c_str(), &facts) != 0) return Succeeded(errno == ENOENT);
    return Succeeded(fchmod(file, facts.st_mode & 0777) == 0);
  }

  long Read(int file, std::span<uint8_t> data) override {
    size_t done = 0;
    while (done < data.size()) {
      const ssize_t got =
          RetryInterrupted([&] { return read(file, data.data() + done, data.size() - done); });
      if (got < 0) return Noted(-1);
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
      if (put == 0) errno = EIO;  // nothing written, and nothing to say why
      if (put <= 0) return Succeeded(false);
      done += static_cast<size_t>(put);
    }
    return true;
  }

  bool Sync(int file) override {
    return Succeeded(RetryInterrupted([&] { return fsync(file); }) == 0);
  }

  // A close is not retried: the descriptor is gone whatever close reports.
  bool Close(int file) override { return Succeeded(close(file) == 0); }

  bool Rename(const std::string& from, const std::string& to) override {
    return Succeeded(std::rename(from.c_str(), to.c_str()) == 0);
  }

  bool Remove(const std::string& name) override {
    return Succeeded(unlink(name.c_str()) == 0 || errno == ENOENT);
  }

  bool SyncDirectory() override { return SyncFolder("."); }

  bool Identify(const std::string& name, FileIdentity& identity) override {
    struct stat facts;
    if (lstat(name.c_str(), &facts) != 0) return Succeeded(false);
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
    const int file = OpenRegularFile(name, O_RDWR | O_CREAT, Links::Refuse);
    if (file >= 0) return file;
    NoteError(errno);
    if (file == kNotARegularFile) return -1;
    const bool notWritable = errno == EACCES || errno == EROFS || errno == EPERM;
    const int forReading = OpenRegularFile(name, O_RDONLY, Links::Refuse);
    if (forReading >= 0) return forReading;
    if (notWritable && errno == ENOENT) return kDirectoryNotWritable;
    NoteError(errno);
    return -1;
  }

  LockAttempt TryLock(int file) override { return TryFlock(file, LOCK_EX); }
  LockAttempt TryShareLock(int file) override { return TryFlock(file, LOCK_SH); }

  // A signal cuts the sleep short; the rest is slept, so that a wait lasts what it says.
  void Pause(int milliseconds) override {
    timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (clock_nanosleep(CLOCK_MONOTONIC, 0, &left, &left) == EINTR) {
    }
  }

  // The umask takes its bits off the mode given.
  bool MakeFolder(const std::string& name) override {
    struct stat here;
    if (stat(".", &here) != 0) return Succeeded(false);
    return Succeeded(mkdir(name.c_str(), here.st_mode & 0777) == 0);
  }

  bool ListFolder(const std::string& name, std::vector<std::string>& names) override {
    const int folder = OpenFolder(name);
    if (folder < 0) return false;
    const bool listed = ListOpenFolder(folder, names);
    close(folder);
    return listed;
  }

  bool SyncFolder(const std::string& name) override {
    const int folder = Noted(open(name.c_str(), kFolderFlags));
    if (folder < 0) return false;
    const bool synced = Sync(folder);
    return Close(folder) && synced;
  }

  int OpenFolder(const std::string& name) override { return OpenFolderIn(AT_FDCWD, name); }

  // A link to a folder is refused as no folder (ENOTDIR); it is told apart by its error.
  int OpenFolderIn(int folder, const std::string& name) override {
    const int opened = RetryInterrupted([&] { return openat(folder, name.c_str(), kFolderFlags); });
    struct stat facts;
    if (opened < 0 && errno == ENOTDIR &&
        fstatat(folder, name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(facts.st_mode))
      errno = ELOOP;
    return Noted(opened);
  }

  // Through a handle of its own, since closedir closes the one it was given.
  bool ListOpenFolder(int folder, std::vector<std::string>& names) override {
    const int own = Noted(openat(folder, ".", kFolderFlags));
    if (own < 0) return false;
    DIR* listing = fdopendir(own);
    if (listing == nullptr) {
      NoteError(errno);
      close(own);
      return false;
    }
    names.clear();
    errno = 0;
    while (const dirent* entry = readdir(listing)) {
      const std::string_view entryName = entry->d_name;
      if (entryName != "." && entryName != "..") names.emplace_back(entryName);
    }
    const bool complete = Succeeded(errno == 0);
    closedir(listing);
    return complete;
  }

  bool RemoveIn(int folder, const std::string& name) override {
    return Succeeded(unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT);
  }

  bool RemoveFolderIn(int folder, const std::string& name) override {
    return Succeeded(unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT);
  }

 private:
  LockAttempt TryFlock(int file, int kind) {
    if (RetryInterrupted([&] { return flock(file, kind | LOCK_NB); }) == 0)
      return LockAttempt::Taken;
    NoteError(errno);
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

  // The outcome of a call, its error noted when it failed (errno is still the call's).
  bool Succeeded(bool done) {
    if (!done) NoteError(errno);
    return done;
  }
  template <typename Result>
  Result Noted(Result result) {
    if (result < 0) NoteError(errno);
    return result;
  }
};

FileOps* fileOpsInUse = nullptr;  // the real calls

}  // namespace

// What is not a regular file is let go again at once: the kind is checked on what was
// opened, so that nothing can be swapped in between.
int OpenRegularFile(const std::string& name, int flags, Links links) {
  const int linkFlag = links == Links::Refuse ? O_NOFOLLOW : 0;
  const int file = RetryInterrupted([&] {
    return open(name.c_str(), flags | linkFlag | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  });
  if (file < 0) return -1;
  struct stat facts;
  const bool told = fstat(file, &facts) == 0;
  if (told && S_ISREG(facts.st_mode)) return file;
  const int error = !told ? errno : S_ISDIR(facts.st_mode) ? EISDIR : EINVAL;
  close(file);
  errno = error;
  return kNotARegularFile;
}

std::string ErrorText(int error) { return std::strerror(error); }

FileOps& RealFileOps() {
  static RealFiles real;
  return real;
}

FileOps& TheFileOps() { return fileOpsInUse != nullptr ? *fileOpsInUse : RealFileOps(); }

void UseFileOps(FileOps& ops) { fileOpsInUse = &ops; }
