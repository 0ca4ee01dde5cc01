// Pucktally: keeps a hockey pool on an 80 x 25 text screen.

#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/hangup_save.h"
#include "app/main_menu.h"
#include "cli/command_shell.h"
#include "printing/printer_choice.h"
#include "ui/display_backend.h"
#include "ui/terminal_backend.h"

namespace {

constexpr char kProgramName[] = "pucktally";

}  // namespace

int main(int argc, char** argv) {
  // Its two texts are written, and what cannot be written said, as the companion
  // commands do.
  NameTheCommand(kProgramName);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  switch (ReadCommandLine(arguments)) {
    case ProgramStart::Help:
      return SayAndEnd(kProgramUsageText);
    case ProgramStart::Version:
      return SayAndEnd(VersionText(kProgramName));
    case ProgramStart::Run:
      break;
  }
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
    return Complain(error.what(), kCommandFailed);
  }
  return 0;
}
