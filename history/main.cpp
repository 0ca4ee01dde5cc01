// pucktally-history: reads and repairs the season's history of a hockey pool, every save
// of which is kept as one generation.

#include <cstdio>
#include <string_view>
#include <vector>

#include "history/command_line.h"
#include "history/run_history.h"

namespace {

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const HistoryCommandLine line = ParseHistoryCommandLine(arguments);
  switch (line.action) {
    case HistoryCommandLine::Action::Help:
      Write(stdout, kHistoryUsageText);
      return kHistoryDone;
    case HistoryCommandLine::Action::Version:
      Write(stdout, kHistoryVersionText);
      return kHistoryDone;
    case HistoryCommandLine::Action::Refuse:
      // One line, as every refusal of this command is, so that a script can show it whole.
      std::fprintf(stderr, "%s: %s (see %s --help)\n", kHistoryCommandName, line.problem.c_str(),
                   kHistoryCommandName);
      return kHistoryBadWords;
    case HistoryCommandLine::Action::Run:
      break;
  }
  return RunHistory(line.request);
}
