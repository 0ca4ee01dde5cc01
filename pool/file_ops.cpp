#include "pool/file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// A call that a signal interrupted before it did anything is made again.
template <typename Call>
auto RetryInterrupted(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

class RealFiles : public FileOps {
 public:
  Presence Find(const std::string& name) override {
    if (access(name.c_str(), F_OK) == 0) return Presence::Present;
    return errno == ENOENT ? Presence::Absent : Presence::Unknown;
  }

  int OpenForReading(const std::string& name) override {
    return RetryInterrupted([&] { return open(name.c_str(), O_RDONLY | O_CLOEXEC); });
  }

  int Create(const std::string& name) override {
    return RetryInterrupted(
        [&] { return open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); });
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

  bool SyncDirectory() override {
    const int directory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return false;
    const bool synced = Sync(directory);
    return Close(directory) && synced;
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
