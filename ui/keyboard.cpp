/*
 * Key waits over the display backend, with and without a time limit, and cursor switches that each
 * report a screen change.
 */
#include <algorithm>

#include "ui/display_backend.h"
#include "ui/screen.h"

int GetKey() {
  for (;;) {
    const int key = Backend().WaitForKey(-1);
    if (key != kNoKey) return key;
  }
}

void PauseOrKey(int milliseconds) {
  constexpr int kStepMs = 100;
  const int64_t start = Backend().NowMs();
  for (;;) {
    const int64_t left = milliseconds - (Backend().NowMs() - start);
    if (left <= 0) return;
    // The last step shrinks to what is left: a wait of 250 ms runs as about 100, 100 and 50.
    const int key = Backend().WaitForKey(static_cast<int>(std::min<int64_t>(kStepMs, left)));
    // A mouse that merely moves is not a key press.
    if (key != kNoKey && !IsMouseMotion(key)) return;
  }
}

void CursorOn() {
  TheScreen().cursorShape = CursorShape::Underline;
  NoteScreenChanged();
}

void CursorOff() {
  TheScreen().cursorShape = CursorShape::Hidden;
  NoteScreenChanged();
}
