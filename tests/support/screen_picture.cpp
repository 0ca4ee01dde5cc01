/*
 * Turns a rectangle of cells into one string, row by row. Picture does the walk for all three
 * public functions, and each passes it a lambda that appends its own text for a cell.
 */
#include "tests/support/screen_picture.h"

#include "text/cp437.h"

namespace {

template <typename CellToText>
std::string Picture(const ScreenBuffer& screen, int x1, int y1, int x2, int y2,
                    CellToText cellToText) {
  std::string picture = "\n";
  for (int row = y1; row <= y2; ++row) {
    // Both corners belong to the rectangle, so columns 3 to 5 give three cells.
    for (int column = x1; column <= x2; ++column) cellToText(picture, screen.At(column, row));
    picture += '\n';
  }
  return picture;
}

char HexDigit(int value) { return "0123456789ABCDEF"[value & 0x0F]; }

}  // namespace

std::string GlyphPicture(const ScreenBuffer& screen, int x1, int y1, int x2, int y2) {
  // A glyph can take several bytes in UTF-8, so a line's size isn't its width in cells.
  return Picture(screen, x1, y1, x2, y2,
                 [](std::string& out, const Cell& cell) { AppendGlyph(out, cell.glyph, true); });
}

std::string ForegroundPicture(const ScreenBuffer& screen, int x1, int y1, int x2, int y2) {
  return Picture(screen, x1, y1, x2, y2, [](std::string& out, const Cell& cell) {
    out += HexDigit(ForegroundOf(cell.attribute));
  });
}

std::string BackgroundPicture(const ScreenBuffer& screen, int x1, int y1, int x2, int y2) {
  return Picture(screen, x1, y1, x2, y2, [](std::string& out, const Cell& cell) {
    out += HexDigit(BackgroundOf(cell.attribute));
  });
}
