#pragma once
// How the sixteen text-mode colours are shown on a terminal. Pure mapping and
// bookkeeping, kept apart from curses so it can be checked as tables.

#include <array>
#include <cstdint>
#include <string>

// A text-mode attribute as the terminal shows it: colour numbers in the
// terminal's own order (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
// 6 cyan, 7 white, 8 to 15 their bright forms), -1 for the terminal's default.
struct TerminalColour {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool operator==(const TerminalColour&) const = default;
};

// terminalColours is how many colours the terminal has. With 16 or more, the
// bright foregrounds 8 to 15 are colours of their own; with 8, they are the
// plain colour in bold; with fewer, only bold and blink remain. A background
// of 8 to 15 is the background 0 to 7 with blinking text, as on a PC display.
TerminalColour MapAttribute(uint8_t attribute, int terminalColours);

// The colours of a cell written in the terminal's own colours.
constexpr TerminalColour kConsoleColour{};

// The SGR escape sequence that selects the colour from a reset state, for
// painting the screen without curses.
std::string SgrSequence(const TerminalColour& colour);

// Hands out curses colour pairs as colour combinations are first used, so a
// terminal with few pairs still gets every combination the screen shows.
// Pair 0 is the terminal's default colours and is never handed out.
class ColourPairs {
 public:
  explicit ColourPairs(int pairLimit) : pairLimit_(pairLimit) {}

  struct Choice {
    int pair;
    bool isNew;  // the caller must define it (init_pair) before use
    bool operator==(const Choice&) const = default;
  };
  // foreground 0 to 15, background 0 to 7. When the pairs run out, a pair with
  // the same background is reused, so areas keep their colour; failing that, pair 1.
  Choice PairFor(int foreground, int background);

 private:
  int pairLimit_;
  int nextPair_ = 1;
  std::array<std::array<int, 8>, 16> pairs_{};  // 0: not yet handed out
};
