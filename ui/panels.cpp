/*
 * Keeps what lies under panels and menus as a stack of whole-screen copies, each with the
 * rectangle to put back. Opening saves before it draws and closing restores the newest copy, so
 * regions must be closed in the reverse order of opening. DiscardAllPanels drops the copies and
 * leaves the screen as it is.
 */
#include "ui/panels.h"

#include <algorithm>
#include <vector>

#include "ui/frames.h"
#include "ui/screen.h"

namespace {

struct SavedRegion {
  Rect region;
  ScreenBuffer saved;
};

// A growing stack, so however many panels a run opens it never fills; the
// main menu loop empties it after every operation.
std::vector<SavedRegion>& Stack() {
  static std::vector<SavedRegion> stack;
  return stack;
}

}  // namespace

void PushSavedRegion(const Rect& region) {
  // Clipping here keeps the loops in PopSavedRegion on the screen: a left edge of 0 becomes 1.
  Stack().push_back({{std::max(region.x1, 1), std::max(region.y1, 1),
                      std::min(region.x2, kScreenColumns), std::min(region.y2, kScreenRows)},
                     TheScreen()});
}

void PopSavedRegion() {
  if (Stack().empty()) return;
  // These names refer into the top entry, so it may be popped only after their last use.
  const auto& [region, saved] = Stack().back();
  ScreenBuffer& screen = TheScreen();
  for (int row = region.y1; row <= region.y2; ++row)
    for (int column = region.x1; column <= region.x2; ++column)
      screen.At(column, row) = saved.At(column, row);
  screen.cursorColumn = saved.cursorColumn;
  screen.cursorRow = saved.cursorRow;
  screen.cursorShape = saved.cursorShape;
  Stack().pop_back();
  NoteScreenChanged();
}

void OpenPanel(int x1, int y1, int x2, int y2, int fg, int bg, FrameStyle frame) {
  PushSavedRegion({x1, y1, x2, y2});
  DrawBox({x1, y1, x2, y2}, fg, bg, frame);
}

void OpenFullScreenPanel(Colours colours, FrameStyle frame) {
  OpenPanel(kWholeScreen, colours, frame);
}

void ClearPanelInside(int fromRow, Colours colours) {
  ClearArea({kWholeScreen.x1 + 1, fromRow, kWholeScreen.x2 - 1, kWholeScreen.y2 - 1}, colours);
}

void ClosePanel() { PopSavedRegion(); }

void DiscardAllPanels() { Stack().clear(); }

int OpenPanelCount() { return static_cast<int>(Stack().size()); }
