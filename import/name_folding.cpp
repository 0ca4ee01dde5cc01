#include "import/name_folding.h"

#include <unicase.h>
#include <unictype.h>
#include <uninorm.h>
#include <unistr.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "pool/pool_state.h"
#include "text/cp437.h"

namespace {

using CodePoints = std::vector<ucs4_t>;

// Every byte that starts no character of valid UTF-8 becomes U+FFFD, which folds to nothing.
CodePoints Decoded(std::string_view utf8) {
  CodePoints points;
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  for (size_t at = 0; at < utf8.size();) {
    ucs4_t point = 0;
    at += static_cast<size_t>(u8_mbtouc(&point, bytes + at, utf8.size() - at));
    points.push_back(point);
  }
  return points;
}

CodePoints Normalized(uninorm_t form, const CodePoints& points) {
  size_t length = 0;
  const std::unique_ptr<ucs4_t, decltype(&std::free)> normal(
      u32_normalize(form, points.data(), points.size(), nullptr, &length), &std::free);
  if (!normal) return points;  // only when memory runs out: the name as it stands
  return CodePoints(normal.get(), normal.get() + length);
}

void AppendUtf8(std::string& out, ucs4_t point) {
  uint8_t bytes[6];
  const int length = u8_uctomb(bytes, point, sizeof bytes);
  if (length > 0) out.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
}

// The lower-case letters that no decomposition takes apart, spelt as a name is spelt
// without them.
struct Spelling {
  ucs4_t letter;
  const char* latin;
};
constexpr Spelling kSpellings[] = {
    {U'ß', "ss"}, {U'ø', "o"}, {U'æ', "ae"}, {U'œ', "oe"}, {U'ł', "l"},  {U'đ', "d"}, {U'ð', "d"},
    {U'þ', "th"}, {U'ı', "i"}, {U'ħ', "h"},  {U'ŧ', "t"},  {U'ŋ', "ng"}, {U'ĸ', "k"}, {U'ƒ', "f"},
};

void AppendLatin(std::string& out, ucs4_t letter) {
  for (const Spelling& spelling : kSpellings)
    if (spelling.letter == letter) {
      out += spelling.latin;
      return;
    }
  AppendUtf8(out, letter);
}

enum class Kind { Kept, Blank, Dropped };

Kind KindOf(ucs4_t point) {
  if (uc_is_general_category(point, UC_CATEGORY_L) || uc_is_general_category(point, UC_CATEGORY_N))
    return Kind::Kept;
  if (point == U'.' || uc_is_general_category(point, UC_CATEGORY_Pd) ||
      uc_is_general_category(point, UC_CATEGORY_Z) || uc_is_space(point))
    return Kind::Blank;
  return Kind::Dropped;  // the marks, other punctuation, symbols, controls, U+FFFD
}

}  // namespace

std::string FoldedName(std::string_view utf8) {
  std::string folded;
  bool blankDue = false;  // a blank goes in only between two kept characters
  for (const ucs4_t point : Normalized(UNINORM_NFKD, Decoded(utf8))) {
    const Kind kind = KindOf(point);
    if (kind == Kind::Blank) blankDue = true;
    if (kind != Kind::Kept) continue;
    if (blankDue && !folded.empty()) folded += ' ';
    blankDue = false;
    AppendLatin(folded, uc_tolower(point));
  }
  return folded;
}

std::string PoolLengthName(std::string_view utf8) {
  CodePoints points = Normalized(UNINORM_NFC, Decoded(utf8));
  if (points.size() > static_cast<size_t>(kShortNameLength)) points.resize(kShortNameLength);
  std::string cut;
  for (ucs4_t point : points) AppendUtf8(cut, point);
  return cut;
}

std::string FoldedFileName(std::string_view utf8) { return FoldedName(PoolLengthName(utf8)); }

std::string FoldedPoolName(std::string_view cp437) { return FoldedName(Utf8FromCp437(cp437)); }
