/*
 * Checks that SafeText replaces control characters and malformed UTF-8 with question marks and
 * keeps other characters as they are. A table states exact results, and a sweep over byte pairs
 * scans the output for any control that got through.
 */
#include "text/safe_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace {

struct SafeCase {
  const char* what;
  std::string text;
  std::string written;
};

// The number of question marks matters: the valid two-byte character C2 9B becomes one, while
// malformed input gives one per byte, so a three-byte surrogate gives three. Some literals are
// split because a hex escape would otherwise take the following hex digits as its own.
const SafeCase kCases[] = {
    {"plain ascii stays", "Ann Lee (TOR): goals 10 -> 1", "Ann Lee (TOR): goals 10 -> 1"},
    {"empty stays", "", ""},
    {"a window title", "x\x1b]0;owned\x07y", "x?]0;owned?y"},
    {"a screen clear", "\x1b[2J\x1b[H", "?[2J?[H"},
    {"line ends and tabs", "a\rb\nc\td\x0c", "a?b?c?d?"},
    {"a nul byte", std::string("a\0b", 3), "a?b"},
    {"delete", "a\x7f", "a?"},
    {"c1 csi as a character",
     "a\xc2\x9b"
     "2J",
     "a?2J"},
    {"every c1 character", "\xc2\x80\xc2\x85\xc2\x9f", "???"},
    {"c1 csi as a lone byte",
     "a\x9b"
     "2J",
     "a?2J"},
    {"a lone continuation byte", "\x80", "?"},
    {"a byte no utf-8 has", "\xff\xfe", "??"},
    {"an overlong slash", "\xc0\xaf", "??"},
    {"an overlong three bytes", "\xe0\x80\xaf", "???"},
    {"a surrogate", "\xed\xa0\x80", "???"},
    {"past the last code point", "\xf4\x90\x80\x80", "????"},
    {"a character cut short",
     "\xe2\x82"
     "A",
     "??A"},
    {"a character cut short at the end", "ok\xe2\x82", "ok??"},
    {"letters beyond ascii stay", "J\xc3\xa4\xc3\xa4skel\xc3\xa4inen",
     "J\xc3\xa4\xc3\xa4skel\xc3\xa4inen"},
    {"a no-break space stays",
     "a\xc2\xa0"
     "b",
     "a\xc2\xa0"
     "b"},
    {"the glyph of a control byte stays", "\xe2\x86\x90]0;", "\xe2\x86\x90]0;"},
    {"four bytes stay", "\xf0\x9f\x8f\x92", "\xf0\x9f\x8f\x92"},
    {"the last code point stays", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
};

class SafeTextTest : public ::testing::TestWithParam<SafeCase> {};

TEST_P(SafeTextTest, WritesControlsAndBrokenBytesAsQuestionMarks) {
  EXPECT_EQ(SafeText(GetParam().text), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Texts, SafeTextTest, ::testing::ValuesIn(kCases), NamedByWhat());

// Whatever comes in, nothing that goes out is a control byte or a byte of one.
TEST(SafeText, LeavesNoControlInAnyByteString) {
  std::string every;
  for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
  for (int first = 0; first < 256; ++first)
    for (int second : {0x80, 0x85, 0x9b, 0x9f, 0xa0, 0xbf}) {
      const std::string text = {static_cast<char>(first), static_cast<char>(second)};
      // The string of all bytes starts with 0, so a lead byte that needs more than one
      // continuation byte is cut short here.
      const std::string safe = SafeText(text + every);
      for (size_t i = 0; i < safe.size(); ++i) {
        // As a signed char, a byte from 0x80 up would be negative and wrongly count as below 0x20.
        const unsigned char c = static_cast<unsigned char>(safe[i]);
        ASSERT_FALSE(c < 0x20 || c == 0x7f) << first << " " << second << " at " << i;
        // C2 80 to C2 9F encode the C1 controls. Without a lower bound, a C2 left in front of an
        // ASCII byte fails as well.
        const bool c1 =
            c == 0xc2 && i + 1 < safe.size() && static_cast<unsigned char>(safe[i + 1]) <= 0x9f;
        ASSERT_FALSE(c1) << first << " " << second << " at " << i;
      }
    }
}

}  // namespace
