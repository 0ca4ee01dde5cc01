/*
 * Turns the arguments into one decision on how the program starts, and holds the text written for
 * --help. The arguments are scanned from left to right, and the first known option ends the scan.
 */
#include "app/command_line.h"

const std::string_view kProgramUsageText = R"(Usage: pucktally [--help | --version]
Keep the hockey pool saved in the current directory (the files PART1.PLX to
PART4.PLX) on a full-screen terminal of at least 80 x 25: set the pool up, type
in the players' scoring events, show and print the standings.

  --help        show this help and exit
  --version     show the version and exit

Any other argument is ignored. pucktally-standings writes the standings of the
saved pool, pucktally-history reads and repairs the season's saves.

Exit status: 0 when the program ends, through Quit or because its window was
closed; 1 when there is no terminal it can use. When the pool cannot be saved
after a signal, the program ends by that signal.
)";

ProgramStart ReadCommandLine(std::span<const std::string_view> arguments) {
  for (const std::string_view argument : arguments) {
    // The whole argument must match: "-h" or "--help=x" is passed over, and "x --version --help"
    // gives Version.
    if (argument == "--help") return ProgramStart::Help;
    if (argument == "--version") return ProgramStart::Version;
  }
  return ProgramStart::Run;
}
