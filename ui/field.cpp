#include <algorithm>

#include "ui/screen.h"

namespace {

void ShowField(int column, int row, int width, int fg, int bg, const std::string& text,
               char padding) {
  std::string shown = text;
  shown.resize(width, padding);
  WriteAt(column, row, fg, bg, shown);
}

}  // namespace

void ReadField(int column, int row, int width, int fg, int bg, std::string& text, bool& escaped) {
  escaped = false;
  if (width < 1) return;
  ScreenBuffer& screen = TheScreen();
  const int cursorColumn = screen.cursorColumn;
  const int cursorRow = screen.cursorRow;
  const CursorShape cursorShape = screen.cursorShape;
  // Whether the cursor shows is the caller's to say (CursorOn, CursorOff); the field
  // only places it and, where it shows, gives it the shape of the editing mode.
  const bool cursorShown = cursorShape != CursorShape::Hidden;
  std::string edited;
  for (char c : text.substr(0, width))
    if (IsPrintable(static_cast<unsigned char>(c))) edited += c;
  // The cursor stands on a character or just after the text; in a full field that is
  // the cell after the field, where it shows that nothing more fits.
  int position = 0;
  bool insert = false;  // the field starts in overwrite mode
  const auto lastPosition = [&] { return static_cast<int>(edited.size()); };

  for (;;) {
    ShowField(column, row, width, fg, bg, edited, '_');
    screen.cursorColumn = column + position;
    screen.cursorRow = row;
    if (cursorShown) screen.cursorShape = insert ? CursorShape::Block : CursorShape::Underline;
    NoteScreenChanged();
    const int key = GetKey();
    if (key == kKeyEnter) {
      text = edited;
      break;
    }
    if (key == kKeyEsc) {
      escaped = true;
      break;
    }
    if (IsPrintable(key)) {
      const char c = static_cast<char>(key);
      const bool full = static_cast<int>(edited.size()) == width;
      // A full field keeps the characters it has: inserting, or typing past its end.
      if (insert ? full : position == width) continue;
      if (insert)
        edited.insert(edited.begin() + position, c);
      else if (position < static_cast<int>(edited.size()))
        edited[position] = c;
      else
        edited += c;
      ++position;
    } else if (key == kKeyBackspace && position > 0) {
      edited.erase(--position, 1);
    } else if (key == kKeyDel && position < static_cast<int>(edited.size())) {
      edited.erase(position, 1);
    } else if (key == kKeyIns) {
      insert = !insert;
    } else if (key == kKeyHome) {
      position = 0;
    } else if (key == kKeyEnd) {
      position = lastPosition();
    } else if (key == kKeyLeft) {
      position = std::max(position - 1, 0);
    } else if (key == kKeyRight) {
      position = std::min(position + 1, lastPosition());
    }
  }
  // The padding is an editing aid; what stays on the screen is the text itself.
  ShowField(column, row, width, fg, bg, text, ' ');
  screen.cursorColumn = cursorColumn;
  screen.cursorRow = cursorRow;
  screen.cursorShape = cursorShape;
  NoteScreenChanged();
}
