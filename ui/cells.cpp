/*
 * Holds the one shared screen buffer and the drawing calls that fill it in toolkit colours. Text
 * and areas go through PutCell, which drops places off the screen, and the backend is told once
 * after each whole operation.
 */
#include <algorithm>

#include "ui/display_backend.h"
#include "ui/screen.h"

ScreenBuffer& TheScreen() {
  static ScreenBuffer screen;
  return screen;
}

void PutCell(int column, int row, uint8_t glyph, uint8_t attribute) {
  if (!OnScreen(column, row)) return;
  TheScreen().At(column, row) = Cell{glyph, attribute, false};
}

void NoteScreenChanged() { Backend().ScreenChanged(); }

void WriteAt(int column, int row, int fg, int bg, std::string_view text) {
  const uint8_t attribute = MakeAttribute(fg, bg);
  // The column advances even off the screen, so text starting at column -1 loses two characters
  // and its third lands in column 1.
  for (unsigned char glyph : text) PutCell(column++, row, glyph, attribute);
  NoteScreenChanged();
}

void WriteCentred(int row, int fg, int bg, std::string_view text) {
  // Ten characters start at column 35 and end at 44.
  WriteAt(40 - static_cast<int>(text.size()) / 2, row, fg, bg, text);
}

void FillArea(int x1, int y1, int x2, int y2, int fg, int bg, unsigned char glyph) {
  const uint8_t attribute = MakeAttribute(fg, bg);
  for (int row = std::max(y1, 1); row <= std::min(y2, kScreenRows); ++row)
    for (int column = std::max(x1, 1); column <= std::min(x2, kScreenColumns); ++column)
      PutCell(column, row, glyph, attribute);
  NoteScreenChanged();
}

void ClearArea(int x1, int y1, int x2, int y2, int fg, int bg) {
  FillArea(x1, y1, x2, y2, fg, bg, ' ');
}
