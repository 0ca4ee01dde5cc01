// Pucktally: keeps a hockey pool on an 80 x 25 text screen.

#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/hangup_save.h"
#include "app/main_menu.h"
#include "printing/printer_choice.h"
#include "ui/display_backend.h"
#include "ui/terminal_backend.h"

namespace {

// The usage or the version on standard output; a text that cannot be written all is a
// failure, said on standard error.
int WriteAndEnd(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
    return 0;
  std::fprintf(stderr, "pucktally: cannot write to standard output\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  switch (ReadCommandLine(arguments)) {
    case ProgramStart::Help:
      return WriteAndEnd(kProgramUsageText);
    case ProgramStart::Version:
      return WriteAndEnd(kProgramVersionText);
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
    std::fprintf(stderr, "pucktally: %s\n", error.what());
    return 1;
  }
  return 0;
}
