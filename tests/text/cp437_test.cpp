/*
 * Checks the code page 437 conversions in both directions: a glyph to its Unicode character, to an
 * ASCII substitute and to appended text, and UTF-8 back to single bytes. Sampled glyphs are
 * compared with stated values, while loops over the byte range check rules that hold for the whole
 * table.
 */
#include "text/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct GlyphCase {
  int glyph;
  char32_t unicode;
  char ascii;
};

TEST(Cp437Test, ShowsTheGlyphsOfTheScreen) {
  const GlyphCase cases[] = {
      {0, U' ', ' '},        {'A', U'A', 'A'},      {16, U'\u25BA', '>'},  {17, U'\u25C4', '<'},
      {176, U'\u2591', '#'}, {177, U'\u2592', '#'}, {178, U'\u2593', '#'}, {219, U'\u2588', '#'},
      {223, U'\u2580', '-'}, {196, U'\u2500', '-'}, {179, U'\u2502', '|'}, {218, U'\u250C', '+'},
      {191, U'\u2510', '+'}, {192, U'\u2514', '+'}, {217, U'\u2518', '+'}, {205, U'\u2550', '-'},
      {186, U'\u2551', '|'}, {201, U'\u2554', '+'}, {187, U'\u2557', '+'}, {200, U'\u255A', '+'},
      {188, U'\u255D', '+'}, {214, U'\u2553', '+'}, {184, U'\u2555', '+'}, {130, U'\u00E9', 'e'},
      {227, U'\u03C0', 'p'}, {248, U'\u00B0', 'o'}, {127, U'\u2302', '^'}, {255, U'\u00A0', ' '},
  };
  for (const GlyphCase& c : cases) {
    SCOPED_TRACE(c.glyph);
    EXPECT_EQ(Cp437ToUnicode(static_cast<uint8_t>(c.glyph)), c.unicode);
    EXPECT_EQ(Cp437ToAscii(static_cast<uint8_t>(c.glyph)), c.ascii);
  }
}

TEST(Cp437Test, GivesEveryGlyphButZeroItsOwnCodePoint) {
  std::set<char32_t> points;
  // Starts at 1 because glyph 0 shows as a blank, just as glyph 32 does. The set drops duplicates,
  // so 255 points mean that no two of these glyphs share one.
  for (int glyph = 1; glyph < 256; ++glyph)
    points.insert(Cp437ToUnicode(static_cast<uint8_t>(glyph)));
  EXPECT_EQ(points.size(), 255u);
}

TEST(Cp437Test, FallsBackToPrintableAsciiOnly) {
  for (int glyph = 0; glyph < 256; ++glyph) {
    const char ascii = Cp437ToAscii(static_cast<uint8_t>(glyph));
    EXPECT_TRUE(ascii >= 32 && ascii <= 126) << glyph;
  }
}

TEST(Cp437Test, AppendsGlyphsAsUtf8OrAscii) {
  std::string out;
  // The three glyphs take one, two and three bytes in UTF-8, but one character each in ASCII.
  for (int glyph : {65, 130, 196}) AppendGlyph(out, static_cast<uint8_t>(glyph), true);
  EXPECT_EQ(out, "A\xC3\xA9\xE2\x94\x80");
  out.clear();
  for (int glyph : {65, 130, 196}) AppendGlyph(out, static_cast<uint8_t>(glyph), false);
  EXPECT_EQ(out, "Ae-");
}

TEST(Cp437Test, ReadsTheGlyphsBackAsTheirBytes) {
  for (int glyph = 1; glyph < 256; ++glyph) {
    const std::string byte(1, static_cast<char>(glyph));
    EXPECT_EQ(Cp437FromUtf8(Utf8FromCp437(byte)), byte) << glyph;
  }
  EXPECT_EQ(Cp437FromUtf8("J\u00e4\u00e4skel\u00e4inen"), "J\x84\x84skel\x84inen");
  EXPECT_EQ(Cp437FromUtf8(" "), " ");  // the blank is byte 32, never byte 0
  EXPECT_EQ(Cp437FromUtf8(""), "");
  const char* const withoutGlyphs[] = {
      "\u4e2d",     // a character the code page lacks
      "a\x1b",      // a control character: its byte is shown as a glyph of its own
      "\xc3",       // cut short
      "\xe9t\xe9",  // Latin-1, not UTF-8
      "\xc0\xa0",   // an overlong blank
  };
  // Empty text above converts to an empty string, whereas these give no result at all. One bad
  // character is enough, even after a good one as in the second text.
  for (const char* text : withoutGlyphs) EXPECT_FALSE(Cp437FromUtf8(text)) << text;
}

}  // namespace
