/*
 * Compares two screens cell by cell and turns cells into terminal output. ShowCell and
 * NormalScreenBytes both take colours from ColourOf, so a cell has the same colours either way.
 */
#include "ui/cell_diff.h"

#include <algorithm>

#include "text/cp437.h"

namespace {

// The attribute is ignored for a cell in console colours, whatever it holds.
TerminalColour ColourOf(const Cell& cell, int terminalColours) {
  return cell.consoleColours ? kConsoleColour : MapAttribute(cell.attribute, terminalColours);
}

}  // namespace

std::vector<Place> ChangedPlaces(const ScreenBuffer& screen, const ScreenBuffer* shown) {
  std::vector<Place> places;
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      if (shown == nullptr || screen.At(column, row) != shown->At(column, row))
        places.push_back({column, row});
  return places;
}

bool CursorChanged(const ScreenBuffer& screen, const ScreenBuffer& shown) {
  return screen.cursorColumn != shown.cursorColumn || screen.cursorRow != shown.cursorRow ||
         screen.cursorShape != shown.cursorShape;
}

ShownCell ShowCell(const Cell& cell, int terminalColours, bool unicode) {
  const char32_t character =
      unicode ? Cp437ToUnicode(cell.glyph) : static_cast<char32_t>(Cp437ToAscii(cell.glyph));
  return {character, ColourOf(cell, terminalColours)};
}

std::string NormalScreenBytes(const ScreenBuffer& screen, int columns, int rows,
                              int terminalColours, bool unicode) {
  rows = std::min(kScreenRows, rows);
  columns = std::min(kScreenColumns, columns);
  std::string bytes = "\033[0m\033[H\033[2J";
  for (int row = 1; row <= rows; ++row) {
    // Each row is addressed outright, so its place does not depend on how the terminal wraps a
    // full line.
    bytes += "\033[" + std::to_string(row) + ";1H";
    std::string sgr;
    for (int column = 1; column <= columns; ++column) {
      const Cell& cell = screen.At(column, row);
      std::string cellSgr = SgrSequence(ColourOf(cell, terminalColours));
      // Colours are sent only where they change along the row; sgr starts empty, so the first cell
      // of a row always sends them.
      if (cellSgr != sgr) bytes += sgr = std::move(cellSgr);
      AppendGlyph(bytes, cell.glyph, unicode);
    }
  }
  // The cursor is held inside the painted part: row 25 in a window of 20 rows becomes row 20.
  bytes += "\033[0m\033[" + std::to_string(std::min(screen.cursorRow, rows)) + ";" +
           std::to_string(std::min(screen.cursorColumn, columns)) + "H\033[?25h";
  return bytes;
}
