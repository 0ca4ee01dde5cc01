/*
 * Compares the wanted screen with a copy of the last one painted, draws the differing cells into
 * stdscr, then places the cursor and sends the update. The copy counts only while shownValid_
 * holds; Forget drops that, and the next Paint sends everything.
 */
#include "ui/terminal_paint.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <vector>

#include "ui/cell_diff.h"

TerminalPainter::TerminalPainter(int terminalColours, int pairLimit, bool unicode)
    : terminalColours_(terminalColours), unicode_(unicode), pairs_(pairLimit) {}

void TerminalPainter::Forget() {
  shownValid_ = false;
  cursorVisibility_ = -1;
}

void TerminalPainter::Paint(const ScreenBuffer& screen, bool force) {
  const bool everyCell = force || !shownValid_;
  const std::vector<Place> changed = ChangedPlaces(screen, everyCell ? nullptr : &shown_);
  if (!everyCell && changed.empty() && !CursorChanged(screen, shown_)) return;
  if (everyCell) werase(stdscr);
  for (const Place& place : changed)
    PutCell(place.column, place.row, screen.At(place.column, place.row));
  // Comes after the cells, since each mvwadd_wchnstr moves the window's cursor to its own cell.
  ShowCursor(screen);
  // Makes doupdate redraw the whole terminal instead of trusting curses' own record of it, which
  // may be stale too.
  if (everyCell) clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
  shown_ = screen;
  shownValid_ = true;
}

void TerminalPainter::PutCell(int column, int row, const Cell& cell) {
  const ShownCell shown = ShowCell(cell, terminalColours_, unicode_);
  attr_t attributes = A_NORMAL;
  if (shown.colour.bold) attributes |= A_BOLD;
  if (shown.colour.blink) attributes |= A_BLINK;
  const wchar_t text[2] = {static_cast<wchar_t>(shown.character), L'\0'};
  cchar_t character;
  setcchar(&character, text, attributes, PairFor(shown.colour), nullptr);
  // Places count from 1, curses from 0. This call neither wraps nor scrolls, so the bottom right
  // cell is written like the others.
  mvwadd_wchnstr(stdscr, row - 1, column - 1, &character, 1);
}

short TerminalPainter::PairFor(const TerminalColour& colour) {
  // Either colour negative means pair 0, curses' default pair.
  if (colour.foreground < 0 || colour.background < 0) return 0;
  const ColourPairs::Choice choice = pairs_.PairFor(colour.foreground, colour.background);
  if (choice.isNew)
    init_pair(static_cast<short>(choice.pair), static_cast<short>(colour.foreground),
              static_cast<short>(colour.background));
  return static_cast<short>(choice.pair);
}

void TerminalPainter::ShowCursor(const ScreenBuffer& screen) {
  SetCursorVisibility(screen.cursorShape == CursorShape::Hidden      ? 0
                      : screen.cursorShape == CursorShape::Underline ? 1
                                                                     : 2);
  wmove(stdscr, screen.cursorRow - 1, screen.cursorColumn - 1);
}

void TerminalPainter::SetCursorVisibility(int visibility) {
  if (visibility == cursorVisibility_) return;
  // A terminal without a very visible cursor gets the normal one.
  if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
  // A hidden cursor may stay wherever the last cell sent left it.
  leaveok(stdscr, visibility == 0);
  // Keeps the value asked for, even after the fallback, so a terminal without level 2 is not asked
  // again at each paint.
  cursorVisibility_ = visibility;
}
