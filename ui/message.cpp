/*
 * Copies the cells a message will cover, up to the screen's edge, and puts them back after a key
 * that is no mouse action.
 */
#include <vector>

#include "ui/screen.h"

void ShowMessageAndWait(int column, int row, int fg, int bg, std::string_view text) {
  std::vector<Cell> covered;
  for (int i = 0; i < static_cast<int>(text.size()) && OnScreen(column + i, row); ++i)
    covered.push_back(TheScreen().At(column + i, row));
  WriteAt(column, row, fg, bg, text);
  while (IsMouseCode(GetKey())) {
  }
  for (int i = 0; i < static_cast<int>(covered.size()); ++i)
    TheScreen().At(column + i, row) = covered[i];
  NoteScreenChanged();
}
