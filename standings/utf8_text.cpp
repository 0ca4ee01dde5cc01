/*
 * Turns code page 437 bytes into UTF-8: text wholly between space and tilde is copied as it
 * stands, other text glyph by glyph.
 */
#include "standings/utf8_text.h"

#include <algorithm>
#include <cstdint>

#include "ui/cp437.h"

bool SameInUtf8(std::string_view cp437) {
  return std::all_of(cp437.begin(), cp437.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

std::string Utf8FromCp437(std::string_view text) {
  if (SameInUtf8(text)) return std::string(text);
  std::string utf8;
  for (char c : text) AppendGlyph(utf8, static_cast<uint8_t>(c), true);
  return utf8;
}
