#include "standings/utf8_text.h"

#include <algorithm>
#include <cstdint>

#include "ui/cp437.h"

std::string Utf8FromCp437(std::string_view text) {
  std::string utf8;
  AppendUtf8FromCp437(utf8, text);
  return utf8;
}

// The characters 32 to 126 are the same in both; most names hold nothing else.
void AppendUtf8FromCp437(std::string& out, std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; })) {
    out.append(text);
    return;
  }
  for (char c : text) AppendGlyph(out, static_cast<uint8_t>(c), true);
}
