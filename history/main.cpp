// pucktally-history: reads and repairs the season's history of a hockey pool, every save
// of which is kept as one generation.

#include "cli/command_shell.h"
#include "history/command_line.h"
#include "history/run_history.h"

namespace {

const Command<HistoryRequest> kHistory = {
    kHistoryCommandName, kHistoryUsageText, kHistoryGrammar, RunHistory,
    // A change is saved all the same; only what was said of it is lost.
    kOutputUnwritten};

}  // namespace

int main(int argc, char** argv) { return RunCommand(kHistory, argc, argv); }
