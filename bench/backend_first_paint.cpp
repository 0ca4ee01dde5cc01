// Starts the terminal backend, paints the reference screen once, reports, ends.

#include "bench/paint_report.h"
#include "ui/display_backend.h"
#include "ui/screen.h"
#include "ui/terminal_backend.h"

int main() {
  TerminalBackend terminal;
  UseBackend(terminal);
  // The reference screen: the shaded backdrop and a double frame, cleared inside.
  FillArea(1, 1, 80, 25, 15, 1, 177);
  OpenPanel(10, 5, 70, 16, 11, 1, 2);
  terminal.Present(false);
  ReportPaintDone();
  terminal.End();
  return 0;
}
