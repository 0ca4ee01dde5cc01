#include "standings/utf8_text.h"

#include <algorithm>
#include <cstdint>

#include "ui/cp437.h"

// The characters 32 to 126 are the same in both; most names hold nothing else.
std::string Utf8FromCp437(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; }))
    return std::string(text);
  std::string utf8;
  for (char c : text) AppendGlyph(utf8, static_cast<uint8_t>(c), true);
  return utf8;
}
