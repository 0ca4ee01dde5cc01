// Feeds arbitrary bytes to what the companion commands make of text from outside: the safe
// text must hold no control byte, nothing but valid UTF-8, and leave text that already is
// so as it was; a name read back into code-page bytes must show as the text it came from.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/cp437.h"
#include "text/safe_text.h"
#include "text/utf8.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

// Valid UTF-8 without a control character: what the safe text must be.
bool IsSafe(std::string_view text) {
  while (!text.empty()) {
    char32_t point = 0;
    const size_t length = Utf8CharacterAt(text, point);
    if (length == 0 || point < 0x20 || (point >= 0x7f && point <= 0x9f)) return false;
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string safe = SafeText(text);
  Require(IsSafe(safe));
  Require(IsSafe(text) == (safe == text));
  Require(SafeText(safe) == safe);
  if (const std::optional<std::string> cp437 = Cp437FromUtf8(text))
    Require(Utf8FromCp437(*cp437) == text);
  return 0;
}
