/*
 * Steps a row counter along with the line number and breaks the page only when another line needs
 * room.
 */
#include "ui/pager.h"

#include "ui/screen.h"

void ShowPaged(int lineCount, const PageMessages& messages,
               const std::function<void(int line, int row)>& drawLine) {
  int row = kPageFirstRow - 1;
  for (int line = 1; line <= lineCount; ++line) {
    ++row;
    if (row > kPageLastRow) {
      ShowMessageAndWait(kMessageColumn, kPanelMessageRow, kMessageColours, messages.morePages);
      ClearPanelInside(kPageFirstRow - 1);
      row = kPageFirstRow;
    }
    drawLine(line, row);
  }
  ShowMessageAndWait(kMessageColumn, kPanelMessageRow, kMessageColours, messages.lastPage);
}
