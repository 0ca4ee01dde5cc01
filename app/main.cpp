// Pucktally: keeps a hockey pool on an 80 x 25 text screen.

#include <cstdio>
#include <stdexcept>

#include "app/hangup_save.h"
#include "app/main_menu.h"
#include "printing/printer_choice.h"
#include "ui/display_backend.h"
#include "ui/terminal_backend.h"

int main() {
  try {
    TerminalBackend terminal;
    UseBackend(terminal);
    // A closed window or a session that ends saves the pool as Quit would.
    terminal.SetTerminationHandler(SaveCompletedUpdate);
    OpenPrinter();
    RunPucktally();
    terminal.End();
  } catch (const std::runtime_error& error) {
    // Only a terminal that cannot be set up ends here, before anything was shown.
    std::fprintf(stderr, "pucktally: %s\n", error.what());
    return 1;
  }
  return 0;
}
