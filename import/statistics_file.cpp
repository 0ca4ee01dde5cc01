#include "import/statistics_file.h"

#include <cerrno>

#include "import/file_digest.h"
#include "store/file_ops.h"
#include "store/whole_files.h"

std::variant<StatisticsFile, std::string> ReadStatisticsFile(const GivenFile& file) {
  FileOps& files = TheFileOps();
  std::optional<std::vector<uint8_t>> bytes =
      ReadUpTo(files, file.path, kStatisticsFileBound, Links::Follow);
  if (!bytes) {
    // The open refuses what is not a regular file with EINVAL, a folder with EISDIR; the
    // bound is a failure of the read's own.
    const int error = files.LastError();
    const std::string why = error == 0        ? "larger than 64 MiB"
                            : error == EINVAL ? "not a regular file"
                                              : ErrorText(error);
    return file.name + ": " + why;
  }
  std::string digest = Sha256Digest(*bytes);
  return StatisticsFile{file, std::move(*bytes), std::move(digest)};
}
