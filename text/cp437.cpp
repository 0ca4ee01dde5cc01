/*
 * Turns code page 437 bytes into what a terminal can print, and turns UTF-8 text back into such
 * bytes. One constant table of 256 entries, indexed by the byte itself, serves both directions:
 * the byte-to-glyph functions index it directly, and Cp437FromUtf8 searches it by code point and
 * takes the position found as the byte. AppendGlyph is the encoder that Utf8FromCp437 runs for
 * each byte of a text that SameInUtf8 does not let through unchanged. Nothing here keeps state
 * between calls.
 */
#include "text/cp437.h"

#include <algorithm>
#include <array>

#include "text/utf8.h"

namespace {

struct GlyphForms {
  char32_t unicode;
  char ascii;
};

// The control bytes 0 to 31 and 127 are shown as the pictures the PC character
// set gives them (byte 0 as a blank); frames fall back to + - |, shades to #.
constexpr auto kGlyphs = std::to_array<GlyphForms>({
    {0x0020, ' '},  {0x263A, 'o'}, {0x263B, 'o'}, {0x2665, '*'},
    {0x2666, '*'},  {0x2663, '*'}, {0x2660, '*'}, {0x2022, '.'},  // 0-7
    {0x25D8, '#'},  {0x25CB, 'o'}, {0x25D9, '#'}, {0x2642, 'o'},
    {0x2640, 'o'},  {0x266A, 'd'}, {0x266B, 'd'}, {0x263C, '*'},  // 8-15
    {0x25BA, '>'},  {0x25C4, '<'}, {0x2195, '|'}, {0x203C, '!'},
    {0x00B6, 'P'},  {0x00A7, 'S'}, {0x25AC, '_'}, {0x21A8, '|'},  // 16-23
    {0x2191, '^'},  {0x2193, 'v'}, {0x2192, '>'}, {0x2190, '<'},
    {0x221F, 'L'},  {0x2194, '-'}, {0x25B2, '^'}, {0x25BC, 'v'},  // 24-31
    {0x0020, ' '},  {0x0021, '!'}, {0x0022, '"'}, {0x0023, '#'},
    {0x0024, '$'},  {0x0025, '%'}, {0x0026, '&'}, {0x0027, '\''},  // 32-39
    {0x0028, '('},  {0x0029, ')'}, {0x002A, '*'}, {0x002B, '+'},
    {0x002C, ','},  {0x002D, '-'}, {0x002E, '.'}, {0x002F, '/'},  // 40-47
    {0x0030, '0'},  {0x0031, '1'}, {0x0032, '2'}, {0x0033, '3'},
    {0x0034, '4'},  {0x0035, '5'}, {0x0036, '6'}, {0x0037, '7'},  // 48-55
    {0x0038, '8'},  {0x0039, '9'}, {0x003A, ':'}, {0x003B, ';'},
    {0x003C, '<'},  {0x003D, '='}, {0x003E, '>'}, {0x003F, '?'},  // 56-63
    {0x0040, '@'},  {0x0041, 'A'}, {0x0042, 'B'}, {0x0043, 'C'},
    {0x0044, 'D'},  {0x0045, 'E'}, {0x0046, 'F'}, {0x0047, 'G'},  // 64-71
    {0x0048, 'H'},  {0x0049, 'I'}, {0x004A, 'J'}, {0x004B, 'K'},
    {0x004C, 'L'},  {0x004D, 'M'}, {0x004E, 'N'}, {0x004F, 'O'},  // 72-79
    {0x0050, 'P'},  {0x0051, 'Q'}, {0x0052, 'R'}, {0x0053, 'S'},
    {0x0054, 'T'},  {0x0055, 'U'}, {0x0056, 'V'}, {0x0057, 'W'},  // 80-87
    {0x0058, 'X'},  {0x0059, 'Y'}, {0x005A, 'Z'}, {0x005B, '['},
    {0x005C, '\\'}, {0x005D, ']'}, {0x005E, '^'}, {0x005F, '_'},  // 88-95
    {0x0060, '`'},  {0x0061, 'a'}, {0x0062, 'b'}, {0x0063, 'c'},
    {0x0064, 'd'},  {0x0065, 'e'}, {0x0066, 'f'}, {0x0067, 'g'},  // 96-103
    {0x0068, 'h'},  {0x0069, 'i'}, {0x006A, 'j'}, {0x006B, 'k'},
    {0x006C, 'l'},  {0x006D, 'm'}, {0x006E, 'n'}, {0x006F, 'o'},  // 104-111
    {0x0070, 'p'},  {0x0071, 'q'}, {0x0072, 'r'}, {0x0073, 's'},
    {0x0074, 't'},  {0x0075, 'u'}, {0x0076, 'v'}, {0x0077, 'w'},  // 112-119
    {0x0078, 'x'},  {0x0079, 'y'}, {0x007A, 'z'}, {0x007B, '{'},
    {0x007C, '|'},  {0x007D, '}'}, {0x007E, '~'}, {0x2302, '^'},  // 120-127
    {0x00C7, 'C'},  {0x00FC, 'u'}, {0x00E9, 'e'}, {0x00E2, 'a'},
    {0x00E4, 'a'},  {0x00E0, 'a'}, {0x00E5, 'a'}, {0x00E7, 'c'},  // 128-135
    {0x00EA, 'e'},  {0x00EB, 'e'}, {0x00E8, 'e'}, {0x00EF, 'i'},
    {0x00EE, 'i'},  {0x00EC, 'i'}, {0x00C4, 'A'}, {0x00C5, 'A'},  // 136-143
    {0x00C9, 'E'},  {0x00E6, 'a'}, {0x00C6, 'A'}, {0x00F4, 'o'},
    {0x00F6, 'o'},  {0x00F2, 'o'}, {0x00FB, 'u'}, {0x00F9, 'u'},  // 144-151
    {0x00FF, 'y'},  {0x00D6, 'O'}, {0x00DC, 'U'}, {0x00A2, 'c'},
    {0x00A3, 'L'},  {0x00A5, 'Y'}, {0x20A7, 'P'}, {0x0192, 'f'},  // 152-159
    {0x00E1, 'a'},  {0x00ED, 'i'}, {0x00F3, 'o'}, {0x00FA, 'u'},
    {0x00F1, 'n'},  {0x00D1, 'N'}, {0x00AA, 'a'}, {0x00BA, 'o'},  // 160-167
    {0x00BF, '?'},  {0x2310, '-'}, {0x00AC, '-'}, {0x00BD, '%'},
    {0x00BC, '%'},  {0x00A1, '!'}, {0x00AB, '<'}, {0x00BB, '>'},  // 168-175
    {0x2591, '#'},  {0x2592, '#'}, {0x2593, '#'}, {0x2502, '|'},
    {0x2524, '+'},  {0x2561, '+'}, {0x2562, '+'}, {0x2556, '+'},  // 176-183
    {0x2555, '+'},  {0x2563, '+'}, {0x2551, '|'}, {0x2557, '+'},
    {0x255D, '+'},  {0x255C, '+'}, {0x255B, '+'}, {0x2510, '+'},  // 184-191
    {0x2514, '+'},  {0x2534, '+'}, {0x252C, '+'}, {0x251C, '+'},
    {0x2500, '-'},  {0x253C, '+'}, {0x255E, '+'}, {0x255F, '+'},  // 192-199
    {0x255A, '+'},  {0x2554, '+'}, {0x2569, '+'}, {0x2566, '+'},
    {0x2560, '+'},  {0x2550, '-'}, {0x256C, '+'}, {0x2567, '+'},  // 200-207
    {0x2568, '+'},  {0x2564, '+'}, {0x2565, '+'}, {0x2559, '+'},
    {0x2558, '+'},  {0x2552, '+'}, {0x2553, '+'}, {0x256B, '+'},  // 208-215
    {0x256A, '+'},  {0x2518, '+'}, {0x250C, '+'}, {0x2588, '#'},
    {0x2584, '_'},  {0x258C, '|'}, {0x2590, '|'}, {0x2580, '-'},  // 216-223
    {0x03B1, 'a'},  {0x00DF, 'B'}, {0x0393, 'G'}, {0x03C0, 'p'},
    {0x03A3, 'S'},  {0x03C3, 's'}, {0x00B5, 'u'}, {0x03C4, 't'},  // 224-231
    {0x03A6, 'F'},  {0x0398, 'O'}, {0x03A9, 'O'}, {0x03B4, 'd'},
    {0x221E, '8'},  {0x03C6, 'f'}, {0x03B5, 'e'}, {0x2229, 'n'},  // 232-239
    {0x2261, '='},  {0x00B1, '+'}, {0x2265, '>'}, {0x2264, '<'},
    {0x2320, '('},  {0x2321, ')'}, {0x00F7, '/'}, {0x2248, '~'},  // 240-247
    {0x00B0, 'o'},  {0x2219, '.'}, {0x00B7, '.'}, {0x221A, 'v'},
    {0x207F, 'n'},  {0x00B2, '2'}, {0x25A0, '#'}, {0x00A0, ' '},  // 248-255
});
// A uint8_t index covers exactly 0 to 255, so with this size the lookups below need no range
// check. The count alone is checked here; two entries swapped by mistake would still compile.
static_assert(kGlyphs.size() == 256, "one entry for every byte");

}  // namespace

char32_t Cp437ToUnicode(uint8_t glyph) { return kGlyphs[glyph].unicode; }

char Cp437ToAscii(uint8_t glyph) { return kGlyphs[glyph].ascii; }

void AppendGlyph(std::string& out, uint8_t glyph, bool unicode) {
  if (!unicode) {
    out += Cp437ToAscii(glyph);
    return;
  }
  // Every code point of the table lies below U+10000.
  const char32_t point = Cp437ToUnicode(glyph);
  // The code point's size decides the number of bytes: one below U+0080, two below U+0800,
  // otherwise three. An entry above U+FFFF would need a four-byte branch here.
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    // Byte 130 is U+00E9: the upper bits 0x03 give 0xC3 and the lower six bits 0x29 give 0xA9.
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    // Byte 179 is U+2502, which splits into 0x2, 0x14 and 0x02 and is written as E2 94 82.
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// Bytes below 32 and byte 127 fail although UTF-8 has them too, because here they stand for
// pictures: byte 7 becomes U+2022. Bytes from 128 fail whether char is signed (negative, below the
// blank) or unsigned (above '~'). An empty text passes.
bool SameInUtf8(std::string_view cp437) {
  return std::all_of(cp437.begin(), cp437.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

std::string Utf8FromCp437(std::string_view text) {
  if (SameInUtf8(text)) return std::string(text);
  std::string utf8;
  // The cast comes first because a char may be signed, and the table needs the byte as 0 to 255.
  for (char c : text) AppendGlyph(utf8, static_cast<uint8_t>(c), true);
  return utf8;
}

// Undoes Utf8FromCp437 for every byte but 0, which comes back as 32. One character without an
// entry gives up the whole text, a tab or line break included, since the table holds pictures in
// place of control characters. An empty text gives an empty string, not none.
std::optional<std::string> Cp437FromUtf8(std::string_view utf8) {
  std::string cp437;
  while (!utf8.empty()) {
    char32_t point = 0;
    const size_t length = Utf8CharacterAt(utf8, point);
    if (length == 0) return std::nullopt;
    // The search starts at entry 1 because entry 0 is a blank as well and would be found before
    // entry 32.
    const auto glyph =
        std::find_if(kGlyphs.begin() + 1, kGlyphs.end(),
                     [&](const GlyphForms& forms) { return forms.unicode == point; });
    if (glyph == kGlyphs.end()) return std::nullopt;
    // The distance from the table's start is the byte: U+00E9 is found at 130. The search skips
    // entry 0 but the distance must still be counted from it.
    cp437 += static_cast<char>(glyph - kGlyphs.begin());
    utf8.remove_prefix(length);
  }
  return cp437;
}
