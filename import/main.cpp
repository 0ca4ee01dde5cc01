// pucktally-import: sets the running counts of a hockey pool's players from the league's
// statistics saved in files, shows the plan, and saves it as one generation of the season.

#include "cli/command_shell.h"
#include "import/command_line.h"
#include "import/run_import.h"

namespace {

const Command<ImportRequest> kImport = {
    kImportCommandName, kImportUsageText, kImportGrammar, RunImport,
    // The import is saved all the same; only what was said of it is lost.
    kOutputUnwritten};

}  // namespace

int main(int argc, char** argv) { return RunCommand(kImport, argc, argv); }
