/*
 * Writes to the shared buffer like a plain console, with a cursor that wraps and scrolls, in the
 * terminal's own colours. The helpers above only change the buffer; the public functions combine
 * them and then notify the backend once.
 */
#include <algorithm>

#include "ui/screen.h"

namespace {

constexpr Cell kConsoleBlank{' ', 0x07, true};

void ScrollConsoleUp() {
  auto& cells = TheScreen().cells;
  // The ranges overlap, which a forward copy allows because the destination starts before the
  // source.
  std::copy(cells.begin() + kScreenColumns, cells.end(), cells.begin());
  std::fill(cells.end() - kScreenColumns, cells.end(), kConsoleBlank);
}

void MoveConsoleCursor(int column, int row) {
  // PutConsoleText indexes cells without a check of its own, so the cursor must stay on the
  // screen.
  TheScreen().cursorColumn = std::clamp(column, 1, kScreenColumns);
  TheScreen().cursorRow = std::clamp(row, 1, kScreenRows);
}

void StartNextConsoleLine() {
  ScreenBuffer& screen = TheScreen();
  screen.cursorColumn = 1;
  if (screen.cursorRow == kScreenRows)
    ScrollConsoleUp();
  else
    ++screen.cursorRow;
}

void PutConsoleText(std::string_view text) {
  ScreenBuffer& screen = TheScreen();
  for (unsigned char glyph : text) {
    screen.At(screen.cursorColumn, screen.cursorRow) = Cell{glyph, 0x07, true};
    // Wrapping happens as soon as column 80 is filled, so a full line followed by EndConsoleLine
    // leaves an empty line.
    if (screen.cursorColumn == kScreenColumns)
      StartNextConsoleLine();
    else
      ++screen.cursorColumn;
  }
}

}  // namespace

void ClearConsole() {
  TheScreen().cells.fill(kConsoleBlank);
  PlaceConsoleCursor(1, 1);
}

void PlaceConsoleCursor(int column, int row) {
  MoveConsoleCursor(column, row);
  NoteScreenChanged();
}

void EndConsoleLine() {
  StartNextConsoleLine();
  NoteScreenChanged();
}

void WriteConsole(std::string_view text) {
  PutConsoleText(text);
  NoteScreenChanged();
}

void WriteConsoleLine(int column, int row, std::string_view text) {
  MoveConsoleCursor(column, row);
  PutConsoleText(text);
  StartNextConsoleLine();
  NoteScreenChanged();
}
