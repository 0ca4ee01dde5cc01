// pucktally-history: reads and repairs the season's history of a hockey pool, every save
// of which is kept as one generation.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "history/command_line.h"
#include "history/run_history.h"
#include "text/safe_text.h"

namespace {

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

// Standard output is known to have taken what was written only once it is flushed: a full
// disk or a closed output shows there, and a script must not take the run for done. A
// change is saved all the same; only what was said of it is lost.
int CheckedOutput(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  const int error = errno;
  std::fprintf(stderr, "%s: standard output could not be written: %s\n", kHistoryCommandName,
               std::strerror(error));
  return kHistoryNoUsablePool;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const HistoryCommandLine line = ParseHistoryCommandLine(arguments);
  switch (line.action) {
    case HistoryCommandLine::Action::Help:
      Write(stdout, kHistoryUsageText);
      return CheckedOutput(kHistoryDone);
    case HistoryCommandLine::Action::Version:
      Write(stdout, kHistoryVersionText);
      return CheckedOutput(kHistoryDone);
    case HistoryCommandLine::Action::Refuse: {
      // One line, as every refusal of this command is, so that a script can show it whole;
      // the words it repeats are the command line's.
      const std::string problem = SafeText(line.problem);
      std::fprintf(stderr, "%s: %s (see %s --help)\n", kHistoryCommandName, problem.c_str(),
                   kHistoryCommandName);
      return kHistoryBadWords;
    }
    case HistoryCommandLine::Action::Run:
      break;
  }
  return CheckedOutput(RunHistory(line.request));
}
