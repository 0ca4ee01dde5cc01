/*
 * Makes text fit to write to a terminal by walking it character by character through
 * Utf8CharacterAt.
 */
#include "text/safe_text.h"

#include <algorithm>

#include "text/plain_text.h"
#include "text/utf8.h"

namespace {

bool IsControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

}  // namespace

std::string SafeText(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), IsPlain)) return std::string(text);
  std::string safe;
  safe.reserve(text.size());
  while (!text.empty()) {
    char32_t point = 0;
    const size_t length = Utf8CharacterAt(text, point);
    if (length == 0 || IsControl(point))
      safe += '?';
    else
      safe.append(text.substr(0, length));
    // An invalid byte has length 0; stepping over at least one byte keeps the loop from standing
    // still.
    text.remove_prefix(std::max<size_t>(length, 1));
  }
  return safe;
}
