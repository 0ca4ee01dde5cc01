/*
 * Compares a run of cells on the screen with the cells a test expects, each look held as three
 * parallel strings. ShowsMessage joins the cells before, the message and the cells after into one
 * look, reads the same columns back through LookOf and compares the two as a whole, so a wrong
 * colour fails as surely as a wrong glyph.
 */
#include "tests/support/message_look.h"

#include "text/cp437.h"

namespace {

char HexDigit(int value) { return "0123456789ABCDEF"[value & 0x0F]; }

}  // namespace

CellsLook CellsLook::operator+(const CellsLook& after) const {
  return {glyphs + after.glyphs, foregrounds + after.foregrounds, backgrounds + after.backgrounds};
}

void PrintTo(const CellsLook& look, std::ostream* out) {
  std::string glyphs;
  for (unsigned char glyph : look.glyphs) AppendGlyph(glyphs, glyph, true);
  *out << "\n" << glyphs << "\n" << look.foregrounds << "\n" << look.backgrounds << "\n";
}

CellsLook Cells(std::string_view text, Colours colours) {
  return {std::string(text), std::string(text.size(), HexDigit(colours.fg)),
          std::string(text.size(), HexDigit(colours.bg))};
}

CellsLook LookOf(const ScreenBuffer& screen, int row, int from, int to) {
  CellsLook look;
  for (int column = from; column <= to; ++column) {
    const Cell& cell = screen.At(column, row);
    look.glyphs += static_cast<char>(cell.glyph);
    look.foregrounds += HexDigit(ForegroundOf(cell.attribute));
    look.backgrounds += HexDigit(BackgroundOf(cell.attribute));
  }
  return look;
}

::testing::AssertionResult ShowsMessage(const ScreenBuffer& screen, const Message& message,
                                        const CellsLook& before, const CellsLook& after) {
  const CellsLook expected = before + Cells(message.text, message.colours) + after;
  // The message's column is that of its text, so the run starts earlier by the width of before.
  // Three characters at column 10 with one cell on each side run from 9 to 13.
  const int from = message.column - static_cast<int>(before.glyphs.size());
  const int to = from + static_cast<int>(expected.glyphs.size()) - 1;
  // Columns count from 1. This check comes before LookOf so that no cell off the row is read.
  if (from < 1 || to > kScreenColumns)
    return ::testing::AssertionFailure()
           << "columns " << from << " to " << to << " are off the row";
  const CellsLook shown = LookOf(screen, message.row, from, to);
  if (shown == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "row " << message.row << ", columns " << from << " to " << to << ", expected"
         << ::testing::PrintToString(expected) << "shown" << ::testing::PrintToString(shown);
}
