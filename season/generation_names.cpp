#include "season/generation_names.h"

#include <cstdio>

namespace {

constexpr int kSequenceDigits = 4;

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

int NumberOf(std::string_view digits) {
  int number = 0;
  for (char c : digits) number = number * 10 + (c - '0');
  return number;
}

}  // namespace

std::string TimeStamp(SaveTime time) {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<milliseconds>(time.time_since_epoch());
  const std::time_t seconds =
      static_cast<std::time_t>(floor<std::chrono::seconds>(sinceEpoch).count());
  const int millis = static_cast<int>(sinceEpoch.count() - seconds * 1000LL);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
  return text;
}

std::string LocalSaveTime(std::time_t seconds) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[40];
  std::snprintf(text, sizeof text, "%d %s %d, %02d:%02d", local.tm_mday, kMonths[local.tm_mon],
                local.tm_year + 1900, local.tm_hour, local.tm_min);
  return text;
}

std::string NameOfGeneration(SaveTime time, int sequence) {
  char number[16];
  std::snprintf(number, sizeof number, "-%0*d", kSequenceDigits, sequence);
  return TimeStamp(time) + number;
}

std::optional<GenerationName> ParseGenerationName(std::string_view name) {
  // 20261222T214005.123Z-0001: the fields at fixed places, the sequence at least 4 digits.
  constexpr size_t kStampLength = 20;
  if (name.size() < kStampLength + 1 + kSequenceDigits || name[8] != 'T' || name[15] != '.' ||
      name[19] != 'Z' || name[20] != '-')
    return std::nullopt;
  const std::string_view date = name.substr(0, 8), clock = name.substr(9, 6),
                         millis = name.substr(16, 3), sequence = name.substr(21);
  if (!AllDigits(date) || !AllDigits(clock) || !AllDigits(millis) || !AllDigits(sequence) ||
      sequence.size() > 9)
    return std::nullopt;
  // A name is only ever made by NameOfGeneration: one it would not make (a 13th month, a
  // 30th of February, a 60th second, a sequence with a leading zero too many) is someone
  // else's. Checked field by field, since a season's list reads every name in it.
  if (sequence.size() > kSequenceDigits && sequence.front() == '0') return std::nullopt;
  // The clock's own range ends in 2262; a name from before the epoch or after this is
  // no save's.
  const int year = NumberOf(date.substr(0, 4));
  if (year < 1970 || year > 2200) return std::nullopt;
  using namespace std::chrono;
  const year_month_day day{std::chrono::year(year),
                           month(static_cast<unsigned>(NumberOf(date.substr(4, 2)))),
                           std::chrono::day(static_cast<unsigned>(NumberOf(date.substr(6, 2))))};
  const int hour = NumberOf(clock.substr(0, 2)), minute = NumberOf(clock.substr(2, 2)),
            second = NumberOf(clock.substr(4, 2));
  if (!day.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  GenerationName parsed;
  parsed.seconds = static_cast<std::time_t>(
      (sys_days(day) + hours(hour) + minutes(minute) + seconds(second)).time_since_epoch().count());
  parsed.milliseconds = NumberOf(millis);
  parsed.sequence = NumberOf(sequence);
  return parsed;
}
