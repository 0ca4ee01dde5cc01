// The reference for the program's start-up screen and its memory: plain ncursesw
// painting that screen as it finally stands (the console cleared, a double frame round
// the whole screen in blue on light grey, three centred lines) at once, then waiting for
// a key.

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <clocale>
#include <cstring>

#include "app/framing_screens.h"

namespace {

constexpr short kFramePair = 1;  // blue on light grey
constexpr short kTitlePair = 2;  // red on light grey

void Put(int row, int column, const wchar_t* glyph, short pair) {
  cchar_t cell;
  setcchar(&cell, glyph, A_NORMAL, pair, nullptr);
  mvadd_wch(row, column, &cell);
}

// Row counted from 1, starting at column 40 - length div 2 as the program centres.
void Centred(int row, const char* text, short pair) {
  attron(COLOR_PAIR(pair));
  mvaddstr(row - 1, 40 - static_cast<int>(std::strlen(text)) / 2 - 1, text);
  attroff(COLOR_PAIR(pair));
}

}  // namespace

int main() {
  std::setlocale(LC_CTYPE, "");
  initscr();
  raw();
  noecho();
  curs_set(0);
  start_color();
  init_pair(kFramePair, COLOR_BLUE, COLOR_WHITE);
  init_pair(kTitlePair, COLOR_RED, COLOR_WHITE);
  for (int row = 0; row < 25; ++row)
    for (int column = 0; column < 80; ++column) {
      const bool top = row == 0, bottom = row == 24, left = column == 0, right = column == 79;
      const wchar_t* glyph = top && left       ? L"\u2554"
                             : top && right    ? L"\u2557"
                             : bottom && left  ? L"\u255A"
                             : bottom && right ? L"\u255D"
                             : top || bottom   ? L"\u2550"
                             : left || right   ? L"\u2551"
                                               : L" ";
      Put(row, column, glyph, kFramePair);
    }
  Centred(8, "P U C K T A L L Y", kTitlePair);
  Centred(10, "Version 2.0", kTitlePair);
  Centred(13, kReleaseDate, kFramePair);
  refresh();
  getch();
  endwin();
  return 0;
}
