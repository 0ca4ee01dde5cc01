// A small program of the toolkit on the terminal backend, for the end-to-end
// test: known glyphs and colours, then the code of every key it gets, until q.

#include "ui/display_backend.h"
#include "ui/screen.h"
#include "ui/terminal_backend.h"

int main() {
  TerminalBackend terminal;
  UseBackend(terminal);
  FillArea(1, 1, 80, 25, 15, 1, 177);                   // the shaded backdrop, white on blue
  OpenPanel(10, 5, 70, 16, 11, 1, FrameStyle::Double);  // light cyan on blue
  WriteAt(12, 7, 11, 4, "\x10");                        // the menu marker, light cyan on red
  WriteAt(13, 7, 15, 4, " Marker ");
  WriteAt(12, 9, 14, 12, "Blinking");  // yellow on light red: blinks over red
  WriteAt(12, 11, 15, 1, "Press keys; q ends.");
  CursorOff();
  for (int count = 1;; ++count) {
    const int key = GetKey();
    ClearArea(12, 13, 68, 13, 15, 1);
    WriteAt(12, 13, 15, 1, "KEY " + IntToText(key) + " (#" + IntToText(count) + ")");
    if (key == 'q') break;
  }
  PlaceConsoleCursor(1, 25);
  CursorOn();
  terminal.End();
  return 0;
}
