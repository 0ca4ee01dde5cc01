#pragma once
// A statistics file read whole from disk, through the store's file calls: never waiting on
// a pipe or a device under its name, and never past a bound, so a wrong name given (a
// FIFO, a directory, a disk image) is one clear refusal.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "import/command_line.h"

// A season's summaries of the whole league are a few MB in either form.
inline constexpr size_t kStatisticsFileBound = 64u << 20;

struct StatisticsFile {
  GivenFile file;
  std::vector<uint8_t> bytes;
  std::string digest;  // as sha256sum writes it
};

// The file, or why it cannot be read, in words that name it: "week.csv: No such file or
// directory".
std::variant<StatisticsFile, std::string> ReadStatisticsFile(const GivenFile& file);
