/*
 * Turns names into keys that compare equal despite case, accents and punctuation, and cuts names
 * to the pool's length. All-ASCII text is folded byte by byte; other text is decoded, decomposed,
 * sorted into kinds by Unicode category and spelt in lower case. Both ways feed the same
 * blank-handling class, so words are parted alike. Where the pool's length counts, the cut comes
 * before the folding, and names made of pieces reuse the folded pieces unless the whole is too
 * long.
 */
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
    // At least one byte is consumed even where the sequence is malformed, so the loop always ends.
    at += static_cast<size_t>(u8_mbtouc(&point, bytes + at, utf8.size() - at));
    points.push_back(point);
  }
  return points;
}

CodePoints Normalized(uninorm_t form, const CodePoints& points) {
  size_t length = 0;
  // Given no buffer, u32_normalize returns memory from malloc, hence std::free as the deleter.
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

// The letter must already be in lower case, as the table holds no capitals: Ø has to arrive as ø
// to become o. A letter outside the table goes out unchanged.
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

// The same kinds for ASCII: its letters and digits kept, the hyphen-minus, the full stop and
// the blanks of C's isspace as blanks, the rest left out.
Kind KindOfAscii(char byte) {
  if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9'))
    return Kind::Kept;
  if (byte == '.' || byte == '-' || byte == ' ' || (byte >= '\t' && byte <= '\r'))
    return Kind::Blank;
  return Kind::Dropped;
}

// A folded name made a character at a time: a blank goes in only between two kept
// characters.
class Folding {
 public:
  // True tells the caller to append the character before the next call, because an empty folded_
  // means nothing has been kept yet. A blank is only remembered until a kept character follows, so
  // leading and trailing ones vanish and a run gives one. A dropped character leaves blankDue_
  // alone: "O'Reilly" stays one word.
  bool Takes(Kind kind) {
    if (kind == Kind::Blank) blankDue_ = true;
    if (kind != Kind::Kept) return false;
    if (blankDue_ && !folded_.empty()) folded_ += ' ';
    blankDue_ = false;
    return true;
  }
  std::string& Folded() { return folded_; }

 private:
  std::string folded_;
  bool blankDue_ = false;
};

std::string FoldedPoints(const CodePoints& points) {
  Folding folding;
  // Decomposing first splits É into E and an accent; the accent is dropped and E becomes e.
  for (const ucs4_t point : Normalized(UNINORM_NFKD, points))
    if (folding.Takes(KindOf(point))) AppendLatin(folding.Folded(), uc_tolower(point));
  return std::move(folding.Folded());
}

bool IsAscii(std::string_view text) {
  for (const char byte : text)
    if (static_cast<unsigned char>(byte) >= 0x80) return false;
  return true;
}

std::string FoldedAscii(std::string_view ascii) {
  Folding folding;
  folding.Folded().reserve(ascii.size());
  for (const char byte : ascii)
    if (folding.Takes(KindOfAscii(byte)))
      folding.Folded() += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
  return std::move(folding.Folded());
}

}  // namespace

std::string FoldedNameByUnicode(std::string_view utf8) { return FoldedPoints(Decoded(utf8)); }

std::string FoldedName(std::string_view utf8) {
  return IsAscii(utf8) ? FoldedAscii(utf8) : FoldedNameByUnicode(utf8);
}

std::string PoolLengthNameByUnicode(std::string_view utf8) {
  CodePoints points = Normalized(UNINORM_NFC, Decoded(utf8));
  // Composed code points are counted, not bytes, so the cut never splits a character's UTF-8.
  if (points.size() > static_cast<size_t>(kShortNameLength)) points.resize(kShortNameLength);
  std::string cut;
  for (ucs4_t point : points) AppendUtf8(cut, point);
  return cut;
}

std::string PoolLengthName(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8.substr(0, kShortNameLength));
  return PoolLengthNameByUnicode(utf8);
}

std::string FoldedFileName(std::string_view utf8) {
  if (IsAscii(utf8)) return FoldedAscii(utf8.substr(0, kShortNameLength));
  // A 30-character name with one ß folds to 31 letters; cutting after folding would lose the last.
  return FoldedNameByUnicode(PoolLengthNameByUnicode(utf8));
}

std::string FoldedPoolName(std::string_view cp437) { return FoldedName(Utf8FromCp437(cp437)); }

FoldedPiece FoldedPieceOf(std::string_view utf8) {
  if (IsAscii(utf8)) return {std::string(utf8), FoldedAscii(utf8), utf8.size()};
  const CodePoints points = Decoded(utf8);
  // The length comes from the composed text, not the folded: "Stützle" has 8 bytes when composed,
  // but counts 7.
  return {std::string(utf8), FoldedPoints(points), Normalized(UNINORM_NFC, points).size()};
}

std::string FoldedFileName(const FoldedPiece& piece) {
  return piece.poolLength <= static_cast<size_t>(kShortNameLength) ? piece.folded
                                                                   : FoldedFileName(piece.text);
}

std::string FoldedFileName(const FoldedPiece& first, std::string_view between,
                           const FoldedPiece& second) {
  // "Connor", " " and "McDavid" make 6 + 1 + 7 = 14, so the folded pieces serve; 12 + 2 + 17 = 31
  // needs the cut.
  if (first.poolLength + between.size() + second.poolLength > static_cast<size_t>(kShortNameLength))
    return FoldedFileName(first.text + std::string(between) + second.text);
  // A piece that folds to nothing must bring no blank, or the key would start or end with one.
  if (first.folded.empty() || second.folded.empty()) return first.folded + second.folded;
  return first.folded + ' ' + second.folded;
}
