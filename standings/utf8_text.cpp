#include "standings/utf8_text.h"

#include <cstdint>

#include "ui/cp437.h"

std::string Utf8FromCp437(std::string_view text) {
  std::string utf8;
  for (char c : text) AppendGlyph(utf8, static_cast<uint8_t>(c), true);
  return utf8;
}
