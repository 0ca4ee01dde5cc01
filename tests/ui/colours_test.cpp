#include "ui/colours.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/cells.h"

namespace {

struct MappingCase {
  int fg, bg, terminalColours;
  TerminalColour expected;
};

TEST(ColoursTest, MapsTextModeAttributesToTerminalColours) {
  const MappingCase cases[] = {
      // Terminal colour numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7
      // white.
      {15, 1, 256, {15, 4, false, false}},  // white on blue
      {7, 1, 256, {7, 4, false, false}},    // light grey on blue
      {11, 4, 256, {14, 1, false, false}},  // light cyan on red
      {14, 4, 256, {11, 1, false, false}},  // yellow on red
      {6, 0, 16, {3, 0, false, false}},     // brown on black
      {8, 0, 16, {8, 0, false, false}},     // dark grey
      {9, 2, 16, {12, 2, false, false}},    // light blue on green
      {12, 3, 16, {9, 6, false, false}},    // light red on cyan
      {13, 5, 16, {13, 5, false, false}},   // light magenta on magenta
      {10, 7, 16, {10, 7, false, false}},   // light green on light grey
      {0, 12, 256, {0, 1, false, true}},    // a bright background blinks over the dark one
      {14, 9, 256, {11, 4, false, true}},
      {15, 9, 8, {7, 4, true, true}},  // eight colours: bright is bold
      {8, 0, 8, {0, 0, true, false}},
      {3, 6, 8, {6, 3, false, false}},
      {15, 1, 0, {-1, -1, true, false}},  // no colours: bold and blink remain
      {7, 8, 0, {-1, -1, false, true}},
  };
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.fg) + " on " + std::to_string(c.bg) + " with " +
                 std::to_string(c.terminalColours) + " colours");
    EXPECT_EQ(MapAttribute(MakeAttribute(c.fg, c.bg), c.terminalColours), c.expected);
  }
}

TEST(ColoursTest, GivesEachForegroundItsOwnColourOnSixteenColours) {
  std::set<int> seen;
  for (int fg = 0; fg < 16; ++fg) seen.insert(MapAttribute(MakeAttribute(fg, 0), 16).foreground);
  EXPECT_EQ(seen.size(), 16u);
}

struct SgrCase {
  TerminalColour colour;
  const char* sgr;
};

TEST(ColoursTest, WritesTheColourAsAnSgrSequence) {
  const SgrCase cases[] = {
      {{15, 4, false, false}, "\033[0;97;44m"}, {{7, 4, false, false}, "\033[0;37;44m"},
      {{0, 1, false, true}, "\033[0;5;30;41m"}, {{7, 4, true, true}, "\033[0;1;5;37;44m"},
      {{-1, -1, true, false}, "\033[0;1m"},     {kConsoleColour, "\033[0m"},
  };
  for (const SgrCase& c : cases) EXPECT_EQ(SgrSequence(c.colour), c.sgr);
}

TEST(ColoursTest, HandsOutPairsInOrderOfFirstUse) {
  ColourPairs pairs(256);
  EXPECT_EQ(pairs.PairFor(15, 4), (ColourPairs::Choice{1, true}));
  EXPECT_EQ(pairs.PairFor(7, 4), (ColourPairs::Choice{2, true}));
  EXPECT_EQ(pairs.PairFor(15, 4), (ColourPairs::Choice{1, false}));
  EXPECT_EQ(pairs.PairFor(14, 1), (ColourPairs::Choice{3, true}));
}

TEST(ColoursTest, ReusesAPairOfTheSameBackgroundWhenPairsRunOut) {
  ColourPairs pairs(3);  // pairs 1 and 2 besides the default
  EXPECT_EQ(pairs.PairFor(0, 1), (ColourPairs::Choice{1, true}));
  EXPECT_EQ(pairs.PairFor(15, 4), (ColourPairs::Choice{2, true}));
  EXPECT_EQ(pairs.PairFor(7, 4), (ColourPairs::Choice{2, false}));
  EXPECT_EQ(pairs.PairFor(2, 6), (ColourPairs::Choice{1, false}));
}

TEST(ColoursTest, UsesTheDefaultPairWhenThereAreNoOthers) {
  ColourPairs pairs(1);
  EXPECT_EQ(pairs.PairFor(15, 4), (ColourPairs::Choice{0, false}));
}

}  // namespace
