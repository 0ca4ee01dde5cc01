// Feeds arbitrary bytes to what the import makes of names and of the commissioner's aliases
// file: a folded name is valid UTF-8 of letters and digits with single blanks between
// words, folding it again changes nothing, and the aliases file is read or refused with
// one line naming the line, never anything else. The short ways to a folded name (a name
// all ASCII, a name joined of pieces each folded once) give what the long way gives.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "import/aliases.h"
#include "import/name_folding.h"
#include "text/utf8.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

bool IsFolded(std::string_view text) {
  if (text.starts_with(' ') || text.ends_with(' ') || text.find("  ") != text.npos) return false;
  while (!text.empty()) {
    char32_t point = 0;
    const size_t length = Utf8CharacterAt(text, point);
    if (length == 0 || (point < 0x80 && point != ' ' && !(point >= 'a' && point <= 'z') &&
                        !(point >= '0' && point <= '9')))
      return false;
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string folded = FoldedName(text);
  Require(IsFolded(folded));
  Require(FoldedName(folded) == folded);
  Require(Utf8Width(PoolLengthName(text)) <= 30);
  Require(IsFolded(FoldedPoolName(text)));
  // The short ways give what the Unicode tables and the whole name folded give.
  Require(folded == FoldedNameByUnicode(text));
  Require(PoolLengthName(text) == PoolLengthNameByUnicode(text));
  const std::string_view first = text.substr(0, text.size() / 2),
                         second = text.substr(first.size());
  Require(FoldedFileName(FoldedPieceOf(text)) == FoldedFileName(text));
  Require(FoldedFileName(FoldedPieceOf(first), ", ", FoldedPieceOf(second)) ==
          FoldedFileName(std::string(first) + ", " + std::string(second)));
  const auto read = ReadAliases(text);
  if (const std::string* refusal = std::get_if<std::string>(&read))
    Require(refusal->starts_with("line ") && refusal->find('\n') == std::string::npos);
  else
    for (const PlayerAlias& alias : std::get<Aliases>(read).players)
      Require(!alias.fileName.empty() && !alias.poolName.empty() &&
              Utf8Width(alias.poolName) <= 30);
  return 0;
}
