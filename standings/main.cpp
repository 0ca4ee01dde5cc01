// pucktally-standings: writes the standings of a saved hockey pool to standard output,
// as the printed reports, CSV or a web page, to be shared.

#include "cli/command_shell.h"
#include "standings/command_line.h"
#include "standings/write_standings.h"

namespace {

const Command<StandingsRequest> kStandings = {kCommandName, kUsageText, kStandingsGrammar,
                                              WriteStandings, "the standings could not be written"};

}  // namespace

int main(int argc, char** argv) { return RunCommand(kStandings, argc, argv); }
