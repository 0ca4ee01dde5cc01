/*
 * Checks the reduction of text to printable ASCII, byte by byte, and the UTF-8 helpers that
 * measure, pad and wrap by character.
 */
#include "text/plain_text.h"

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace {

TEST(PlainTextTest, EveryByteOutsidePrintableAsciiIsAQuestionMark) {
  EXPECT_EQ(PlainText("Ann Lee ~"), "Ann Lee ~");
  EXPECT_EQ(PlainText("\x1b]0;x\x07\r\n\x7f\x84\xff"), "?]0;x??????");
  // The explicit length keeps the nul in the view; a bare literal would end at it.
  EXPECT_EQ(PlainText(std::string_view("a\0b", 3)), "a?b");
}

TEST(PlainTextTest, PaddingCountsCharactersNotBytes) {
  EXPECT_EQ(Utf8Width("J\xc3\xa4\xc3\xa4skel\xc3\xa4inen"), 12u);
  EXPECT_EQ(PaddedUtf8("\xc3\xa4", 3), "\xc3\xa4  ");
  EXPECT_EQ(PaddedUtf8("longer", 3), "longer");
}

TEST(PlainTextTest, WrappingBreaksAtBlanksWithinTheWidthInCharacters) {
  struct Row {
    const char* text;
    size_t columns;
    const char* wrapped;
  };
  // The third text is 6 characters but 9 bytes, so it fits only if characters are counted. A word
  // wider than the line stays whole on its own line.
  for (const Row& row : {
           Row{"one two three", 7, "one two\nthree\n"},
           Row{"one two three", 13, "one two three\n"},
           Row{"\xc3\xa4\xc3\xa4\xc3\xa4 bb", 6, "\xc3\xa4\xc3\xa4\xc3\xa4 bb\n"},
           Row{"a longerthanthat b", 5, "a\nlongerthanthat\nb\n"},
       }) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(WrappedUtf8(row.text, row.columns), row.wrapped);
  }
}

}  // namespace
