/*
 * Checks the conversions between numbers and text. TextToInt answers 0 for text it can't take,
 * whereas WholeNumber gives no value and also enforces an upper limit.
 */
#include "text/text.h"

#include <gtest/gtest.h>

#include "ui/screen.h"

namespace {

TEST(IntToText, DecimalWithoutPadding) {
  const std::pair<int, const char*> cases[] = {{0, "0"},   {7, "7"},         {10, "10"},
                                               {-3, "-3"}, {32767, "32767"}, {-32768, "-32768"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(IntToText(number), text);
}

TEST(TextToInt, WholeNumbersOnly) {
  // A result of 0 is ambiguous, since "0" and "1a" both give it. Leading blanks and one sign are
  // accepted, a trailing blank isn't, and 32768 is refused as one past the highest value taken.
  const std::pair<const char*, int> cases[] = {
      {"0", 0},           {"12", 12},   {"  7", 7},         {"-3", -3}, {"+4", 4},
      {" -24", -24},      {"", 0},      {"   ", 0},         {"-", 0},   {"1a", 0},
      {"a1", 0},          {"1 ", 0},    {"1.5", 0},         {"--1", 0}, {"32767", 32767},
      {"-32768", -32768}, {"32768", 0}, {"99999999999", 0}, {"007", 7},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(TextToInt(text), number) << '"' << text << '"';
}

// Digits alone, up to the highest: no sign, blank or fraction, and nothing past the range.
TEST(WholeNumber, DigitsAloneUpToTheHighest) {
  // The limit passed below is 30 and is itself allowed. "-0" is refused for its sign, although its
  // value is in range.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"0", 0},
      {"30", 30},
      {"007", 7},
      {"31", std::nullopt},
      {"", std::nullopt},
      {"-0", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1.5", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& [text, number] : cases)
    EXPECT_EQ(WholeNumber(text, 30), number) << '"' << text << '"';
}

}  // namespace
