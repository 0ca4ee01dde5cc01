// The reference for the program's start-up screen and its memory: plain ncursesw
// painting that screen as it finally stands (the console cleared, a double frame round
// the whole screen in blue on light grey, three centred lines) at once, then waiting for
// a key. Written in C++ with its standard library in use, so that it loads the same
// language runtime (libstdc++) as the program and the comparison is of the rest.

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <clocale>
#include <string>
#include <vector>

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
struct Line {
  int row;
  std::string text;
  short pair;
};

void Centred(const Line& line) {
  attron(COLOR_PAIR(line.pair));
  mvaddstr(line.row - 1, 40 - static_cast<int>(line.text.size()) / 2 - 1, line.text.c_str());
  attroff(COLOR_PAIR(line.pair));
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
  const std::vector<Line> lines = {
      {8, "P U C K T A L L Y", kTitlePair},
      {10, "Version 2.0", kTitlePair},
      {13, kReleaseDate, kFramePair},
  };
  for (const Line& line : lines) Centred(line);
  refresh();
  getch();
  endwin();
  return 0;
}
