/*
 * Creates a file in one go or reads one back whole through the FileOps it is handed, which also
 * holds the reason for a failure. The exact read goes through the bounded one and adds only its
 * check of the size.
 */
#include "store/whole_files.h"

#include <memory>

bool WriteNewFile(FileOps& files, const std::string& name, std::span<const uint8_t> bytes,
                  const std::string& permissionsOf) {
  const int handle = files.Create(name);
  if (handle < 0) return false;
  const bool written = files.CopyPermissions(permissionsOf, handle) && files.Write(handle, bytes) &&
                       files.Sync(handle);
  // Close stands first so that the handle is closed even when an earlier step failed.
  return files.Close(handle) && written;
}

std::optional<std::vector<uint8_t>> ReadUpTo(FileOps& files, const std::string& name, size_t limit,
                                             Links links) {
  const int handle = files.OpenForReading(name, links);
  if (handle < 0) return std::nullopt;
  const std::unique_ptr<uint8_t[]> room(new uint8_t[limit + 1]);
  const long got = files.Read(handle, std::span(room.get(), limit + 1));
  files.Close(handle);
  if (got < 0) return std::nullopt;
  // With a limit of 10, up to 11 bytes are asked for: 10 are a whole file, 11 a longer one.
  if (static_cast<size_t>(got) > limit) {
    files.NoteFailureOfItsOwn();
    return std::nullopt;
  }
  return std::vector<uint8_t>(room.get(), room.get() + got);
}

std::optional<std::vector<uint8_t>> ReadExactly(FileOps& files, const std::string& name,
                                                size_t size, Links links) {
  std::optional<std::vector<uint8_t>> bytes = ReadUpTo(files, name, size, links);
  // ReadUpTo has refused a longer file already, so this catches a shorter one.
  if (bytes && bytes->size() != size) {
    files.NoteFailureOfItsOwn();
    bytes.reset();
  }
  return bytes;
}
