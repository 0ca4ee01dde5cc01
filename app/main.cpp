// Pucktally: keeps a hockey pool on an 80 x 25 text screen.

#include "app/hangup_save.h"
#include "app/main_menu.h"
#include "ui/display_backend.h"
#include "ui/terminal_backend.h"

int main() {
  TerminalBackend terminal;
  UseBackend(terminal);
  // A closed window or a session that ends saves the pool as Quit would.
  terminal.SetTerminationHandler(SaveCompletedUpdate);
  RunPucktally();
  terminal.End();
  return 0;
}
