#pragma once
// Sends the screen to the terminal through curses: only the cells that changed
// since the last paint (ui/cell_diff.h), in colour pairs handed out as they are
// first needed, and the cursor in its place and shape.

#include "ui/cells.h"
#include "ui/colours.h"

class TerminalPainter {
 public:
  // terminalColours: 0 where the terminal shows no colours.
  TerminalPainter(int terminalColours, int pairLimit, bool unicode);

  // Paints what changed; force, or a terminal whose picture is unknown, sends every cell.
  void Paint(const ScreenBuffer& screen, bool force);
  // What the terminal shows is no longer known (a resize, the notice, a stop):
  // the next paint sends every cell and sets the cursor afresh.
  void Forget();

 private:
  void PutCell(int column, int row, const Cell& cell);
  short PairFor(const TerminalColour& colour);
  void ShowCursor(const ScreenBuffer& screen);
  void SetCursorVisibility(int visibility);  // as curs_set: 0 hidden, 1 normal, 2 very visible

  int terminalColours_;
  bool unicode_;
  ColourPairs pairs_;
  ScreenBuffer shown_;  // what the terminal shows, when shownValid_
  bool shownValid_ = false;
  int cursorVisibility_ = -1;  // -1: not known
};
