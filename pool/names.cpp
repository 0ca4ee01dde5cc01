/*
 * Puts names in proper case and finds people by them; only the typed name is converted, so stored
 * names must already be in that form.
 */
#include "pool/names.h"

std::string ProperCase(std::string_view text) {
  std::string result(text);
  bool wordStart = true;
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (wordStart) {
      if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
        wordStart = false;
      }
    } else if (c == ' ') {
      // After the start only a blank opens a word: "o'neil mcKAY" becomes "O'neil Mckay".
      wordStart = true;
    }
  }
  return result;
}

int16_t FindPersonNamed(const PoolState& pool, std::string_view typed) {
  const std::string name = ProperCase(typed);
  for (int16_t number = 1; number <= pool.personCount; ++number)
    if (pool.persons[number].name.Text() == name) return number;
  return 0;
}
