// pucktally-standings: writes the standings of a saved hockey pool to standard output,
// as the printed reports, CSV or a web page, to be shared.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "standings/command_line.h"
#include "standings/write_standings.h"
#include "text/safe_text.h"

namespace {

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLine line = ParseCommandLine(arguments);
  switch (line.action) {
    case CommandLine::Action::Help:
      Write(stdout, kUsageText);
      return kWritten;
    case CommandLine::Action::Version:
      Write(stdout, kVersionText);
      return kWritten;
    case CommandLine::Action::Refuse: {
      // The words it repeats are the command line's.
      const std::string problem = SafeText(line.problem);
      std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kCommandName,
                   problem.c_str(), kCommandName);
      return kBadCommandLine;
    }
    case CommandLine::Action::Write:
      break;
  }
  return WriteStandings(line.request);
}
