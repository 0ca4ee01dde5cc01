#pragma once
// A file written or read whole in one call: what every file the program writes beside the
// pool (the four files of a save, the commit marker, the history's copies and notes, a
// pool kept aside) is made with, and how each of them is read back.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "store/file_ops.h"

// A new file of these bytes, given the permissions of the file `permissionsOf` (when there
// is one), written and synced; false when any of that fails, the reason in the
// LastError of `files`. Never writes through anything already under the name.
bool WriteNewFile(FileOps& files, const std::string& name, std::span<const uint8_t> bytes,
                  const std::string& permissionsOf);

// The file whole when it is a regular file of at most `limit` bytes. The room it is read
// into (one byte more, to tell a longer file) is left unfilled, so that a file of a few
// lines takes the memory it fills rather than all it may hold.
std::optional<std::vector<uint8_t>> ReadUpTo(FileOps& files, const std::string& name, size_t limit,
                                             Links links);
// The file whole when it is a regular file of exactly `size` bytes.
std::optional<std::vector<uint8_t>> ReadExactly(FileOps& files, const std::string& name,
                                                size_t size, Links links);
