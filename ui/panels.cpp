#include "ui/panels.h"

#include <algorithm>
#include <vector>

#include "ui/frames.h"
#include "ui/screen.h"

namespace {

struct SavedRegion {
  int x1, y1, x2, y2;
  ScreenBuffer saved;
};

// A growing stack, so however many panels a run opens it never fills; the
// main menu loop empties it after every operation.
std::vector<SavedRegion>& Stack() {
  static std::vector<SavedRegion> stack;
  return stack;
}

}  // namespace

void PushSavedRegion(int x1, int y1, int x2, int y2) {
  Stack().push_back({std::max(x1, 1), std::max(y1, 1), std::min(x2, kScreenColumns),
                     std::min(y2, kScreenRows), TheScreen()});
}

void PopSavedRegion() {
  if (Stack().empty()) return;
  const SavedRegion& region = Stack().back();
  ScreenBuffer& screen = TheScreen();
  for (int row = region.y1; row <= region.y2; ++row)
    for (int column = region.x1; column <= region.x2; ++column)
      screen.At(column, row) = region.saved.At(column, row);
  screen.cursorColumn = region.saved.cursorColumn;
  screen.cursorRow = region.saved.cursorRow;
  screen.cursorShape = region.saved.cursorShape;
  Stack().pop_back();
  NoteScreenChanged();
}

void OpenPanel(int x1, int y1, int x2, int y2, int fg, int bg, int frameStyle) {
  PushSavedRegion(x1, y1, x2, y2);
  DrawBox(x1, y1, x2, y2, fg, bg, frameStyle);
}

void ClosePanel() { PopSavedRegion(); }

void DiscardAllPanels() { Stack().clear(); }

int OpenPanelCount() { return static_cast<int>(Stack().size()); }
