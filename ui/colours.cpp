#include "ui/colours.h"

namespace {

// Text-mode order (black, blue, green, cyan, red, magenta, brown, light grey)
// in the terminal's order, where red and blue, cyan and yellow trade places.
constexpr auto kTerminalColourOf = std::to_array({0, 4, 2, 6, 1, 5, 3, 7});
static_assert(kTerminalColourOf.size() == 8, "one entry for every text-mode colour");

}  // namespace

TerminalColour MapAttribute(uint8_t attribute, int terminalColours) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  const bool bright = foreground >= 8;
  TerminalColour colour;
  colour.blink = (attribute & 0x80) != 0;
  if (terminalColours >= 16) {
    colour.foreground = kTerminalColourOf[foreground & 7] + (bright ? 8 : 0);
  } else {
    colour.bold = bright;
    if (terminalColours >= 8) colour.foreground = kTerminalColourOf[foreground & 7];
  }
  if (terminalColours >= 8) colour.background = kTerminalColourOf[background];
  return colour;
}

std::string SgrSequence(const TerminalColour& colour) {
  std::string sgr = "\x1b[0";
  if (colour.bold) sgr += ";1";
  if (colour.blink) sgr += ";5";
  // Appended piece by piece: "literal" + std::string trips a false -Wrestrict in GCC 12.
  const auto parameter = [&sgr](int number) {
    sgr += ';';
    sgr += std::to_string(number);
  };
  if (colour.foreground >= 8)
    parameter(90 + colour.foreground - 8);
  else if (colour.foreground >= 0)
    parameter(30 + colour.foreground);
  if (colour.background >= 0) parameter(40 + colour.background);
  sgr += 'm';
  return sgr;
}

ColourPairs::Choice ColourPairs::PairFor(int foreground, int background) {
  int& pair = pairs_[foreground & 15][background & 7];
  if (pair != 0) return {pair, false};
  if (nextPair_ < pairLimit_) {
    pair = nextPair_++;
    return {pair, true};
  }
  if (pairLimit_ <= 1) return {0, false};
  for (const auto& byBackground : pairs_)
    if (byBackground[background & 7] != 0) return {byBackground[background & 7], false};
  return {1, false};
}
