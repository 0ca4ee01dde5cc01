// The same reference screen as backend_first_paint, painted by plain ncursesw:
// what starting and painting costs without the backend.

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <clocale>

#include "bench/paint_report.h"

namespace {

void Put(int row, int column, const wchar_t* glyph, short pair) {
  cchar_t cell;
  setcchar(&cell, glyph, A_NORMAL, pair, nullptr);
  mvadd_wch(row, column, &cell);
}

}  // namespace

int main() {
  std::setlocale(LC_CTYPE, "");
  initscr();
  raw();
  noecho();
  start_color();
  use_default_colors();
  init_pair(1, COLOR_WHITE + 8, COLOR_BLUE);  // the backdrop, bright white on blue
  init_pair(2, COLOR_CYAN + 8, COLOR_BLUE);   // the frame, light cyan on blue
  for (int row = 0; row < 25; ++row)
    for (int column = 0; column < 80; ++column) Put(row, column, L"\u2592", 1);
  // Columns 10 to 70 and rows 5 to 16, counted from 1.
  for (int row = 4; row <= 15; ++row)
    for (int column = 9; column <= 69; ++column) {
      const bool top = row == 4, bottom = row == 15, left = column == 9, right = column == 69;
      const wchar_t* glyph = top && left       ? L"\u2554"
                             : top && right    ? L"\u2557"
                             : bottom && left  ? L"\u255A"
                             : bottom && right ? L"\u255D"
                             : top || bottom   ? L"\u2550"
                             : left || right   ? L"\u2551"
                                               : L" ";
      Put(row, column, glyph, 2);
    }
  refresh();
  ReportPaintDone();
  endwin();
  return 0;
}
