#pragma once
// The names of the generations kept in the history: the save's time in UTC with its
// milliseconds, then a sequence number, as in 20261222T214005.123Z-0001. The time makes
// the names sort in save order whatever the time zone, the sequence keeps two saves of one
// millisecond apart, and neither holds a character that a common file system refuses.

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

using SaveTime = std::chrono::system_clock::time_point;

struct GenerationName {
  std::time_t seconds = 0;  // since the epoch, UTC
  int milliseconds = 0;
  int sequence = 0;  // from 1 in each season
};

// The largest sequence a name holds: nine digits, so that it fits an int.
inline constexpr int kLastSequence = 999'999'999;

// A sequence from 1 to kLastSequence.
std::string NameOfGeneration(SaveTime time, int sequence);
// Only a name made by NameOfGeneration; nothing else in the history folder is one.
std::optional<GenerationName> ParseGenerationName(std::string_view name);

// A save's time as people read it, in the local time zone: "22 Dec 2026, 21:40".
std::string LocalSaveTime(std::time_t seconds);

// The time alone, as in 20261222T214005.123Z: the name of a season put aside is
// "history-" and the time of the setup that ended it.
std::string TimeStamp(SaveTime time);
