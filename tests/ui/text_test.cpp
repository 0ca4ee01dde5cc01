/*
 * Runs the text conversions over tables of inputs with the results they must give, odd and refused
 * inputs included.
 */
#include "ui/text.h"

#include <gtest/gtest.h>

#include "ui/screen.h"

namespace {

// Only the first letter after a blank or at the start is raised, and digits or signs before it do
// not use that up: "2nd" gives "2Nd", but "jean-guy" keeps its g.
TEST(ProperCase, FollowsTheWordStartRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"wAYNE gretzky", "Wayne Gretzky"},
      {"jean-guy", "Jean-guy"},
      {"o'connor", "O'connor"},
      {"MacInnis", "Macinnis"},
      {"st. louis", "St. Louis"},
      {"2nd line", "2Nd Line"},
      {"  two  blanks ", "  Two  Blanks "},
      {"", ""},
      {"\x90LAN", "\x90Lan"},
      {"--x", "--X"},
  };
  for (const auto& [typed, stored] : cases) EXPECT_EQ(ProperCase(typed), stored) << typed;
}

TEST(IntToText, DecimalWithoutPadding) {
  const std::pair<int, const char*> cases[] = {{0, "0"},   {7, "7"},         {10, "10"},
                                               {-3, "-3"}, {32767, "32767"}, {-32768, "-32768"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(IntToText(number), text);
}

// Leading blanks and one sign are accepted. Anything else, a trailing blank or a value outside 16
// bits gives 0, the same as a typed "0".
TEST(TextToInt, WholeNumbersOnly) {
  const std::pair<const char*, int> cases[] = {
      {"0", 0},           {"12", 12},   {"  7", 7},         {"-3", -3}, {"+4", 4},
      {" -24", -24},      {"", 0},      {"   ", 0},         {"-", 0},   {"1a", 0},
      {"a1", 0},          {"1 ", 0},    {"1.5", 0},         {"--1", 0}, {"32767", 32767},
      {"-32768", -32768}, {"32768", 0}, {"99999999999", 0}, {"007", 7},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(TextToInt(text), number) << '"' << text << '"';
}

}  // namespace
