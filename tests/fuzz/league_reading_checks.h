#pragma once
// What every reading of a league statistics file must be, whatever bytes it was given:
// a refusal in one line with nothing kept, or rows that the import can take as they are.

#include <string_view>

#include "import/league_file.h"
#include "text/utf8.h"

inline void Require(bool condition) {
  if (!condition) __builtin_trap();
}

inline bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    char32_t point = 0;
    const size_t length = Utf8CharacterAt(text, point);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

// textIsUtf8: the bytes read were valid UTF-8, so every text of a row must be.
inline void CheckReading(const LeagueFileReading& reading, bool textIsUtf8) {
  if (!reading.refusal.empty()) {
    Require(reading.refusal.find('\n') == std::string::npos);
    Require(reading.file.rows.empty());
    return;
  }
  for (const LeagueRow& row : reading.file.rows) {
    Require(!row.fullName.empty() && !row.where.empty());
    Require(!textIsUtf8 || (IsUtf8(row.fullName) && IsUtf8(row.lastName)));
    Require(!row.totalOfSeveral || row.teams.empty());
    for (const std::string& team : row.teams) {
      Require(!team.empty() && team.find(',') == std::string::npos);
      for (const char c : team) Require(c < 'a' || c > 'z');
    }
    for (const CategoryRow& category : kCategoryTable)
      if (const auto count = row.counts[category.category])
        Require(*count >= 0 && reading.file.holds[category.category]);
  }
}
