#include "history/command_line.h"

#include <array>

const std::string_view kHistoryUsageText =
    R"(Usage: pucktally-history [-C DIRECTORY] [list [--names]]
  or:  pucktally-history [-C DIRECTORY] show [GENERATION]
  or:  pucktally-history [-C DIRECTORY] undo
  or:  pucktally-history [-C DIRECTORY] restore GENERATION
  or:  pucktally-history [-C DIRECTORY] correct PLAYER [--team TEAM] CATEGORY=COUNT...
  or:  pucktally-history [-C DIRECTORY] reinstate TEAM
  or:  pucktally-history [-C DIRECTORY] eliminate TEAM
Read and repair the season's history of the hockey pool in DIRECTORY (the current
directory by default): every save of the pool is kept there as one generation.

  list         one line per generation of this season, oldest first (the default);
               on a terminal fitted to 80 columns, without the generations' names,
               which --names (and output to a file or a pipe) gives
  show         what a generation changed (the newest by default): the players'
               counts, the teams, each person's total and rank before and after
  undo         put back the generation before the newest
  restore      put back any generation of this season, or a pool the program kept
               aside (unsaved-TIME, as list names it)
  correct      set a player's running counts, as a league correction does; the
               categories are goals, assists, unassisted, short-handed,
               power-play, overtime and shutouts, each COUNT 0 to 32767
  reinstate    put an eliminated team's players back in play
  eliminate    take a team's players out of play

A GENERATION is its name in the list or its number there; a PLAYER is his name
as pucktally takes it typed or as this command shows it; a TEAM is its number
(1 to 24), its three-letter code or the league's code of today for its club
(MTL for MON); --team chooses between players of one name. Every change is
saved as pucktally saves and kept as a new generation.

  -C DIRECTORY  the pool's directory
  --help        show this help and exit
  --version     show the version and exit

Exit status: 0 on success; 1 for a missing or damaged pool or generation, a busy
lock, a failed save or output that cannot be written; 2 for a bad command line or
an unknown generation, player, team or category.
)";

namespace {

struct VerbRow {
  std::string_view word;
  HistoryVerb verb;
  size_t fewest;  // operands
  size_t most;
};
constexpr size_t kAny = static_cast<size_t>(-1);
constexpr std::array<VerbRow, 7> kVerbs = {{
    {"list", HistoryVerb::List, 0, 0},
    {"show", HistoryVerb::Show, 0, 1},
    {"undo", HistoryVerb::Undo, 0, 0},
    {"restore", HistoryVerb::Restore, 1, 1},
    {"correct", HistoryVerb::Correct, 2, kAny},
    {"reinstate", HistoryVerb::Reinstate, 1, 1},
    {"eliminate", HistoryVerb::Eliminate, 1, 1},
}};

// The words after the options, checked against what the verb takes; no word is list.
std::string Checked(HistoryRequest& request, const std::vector<std::string>& words) {
  const std::string_view verb = words.empty() ? kVerbs[0].word : std::string_view(words[0]);
  const VerbRow* row = nullptr;
  for (const VerbRow& each : kVerbs)
    if (each.word == verb) row = &each;
  if (row == nullptr) return "unknown command '" + words[0] + "'";
  request.verb = row->verb;
  if (!words.empty()) request.operands.assign(words.begin() + 1, words.end());
  const size_t count = request.operands.size();
  if (request.team && request.verb != HistoryVerb::Correct) return "--team is for correct";
  if (request.names && request.verb != HistoryVerb::List) return "--names is for list";
  if (count < row->fewest)
    return std::string(row->word) + (request.verb == HistoryVerb::Correct
                                         ? " needs a player and CATEGORY=COUNT"
                                     : request.verb == HistoryVerb::Restore ? " needs a generation"
                                                                            : " needs a team");
  if (count > row->most)
    return "too many words for " + std::string(row->word) + ": '" + request.operands[row->most] +
           "'";
  return {};
}

const CommandOption<HistoryRequest> kHistoryOptions[] = {
    {{"--team", true},
     [](HistoryRequest& request, std::string_view team) {
       request.team = std::string(team);
       return std::string();
     }},
    {{"--names", false},
     [](HistoryRequest& request, std::string_view) {
       request.names = true;
       return std::string();
     }},
};

}  // namespace

const CommandGrammar<HistoryRequest> kHistoryGrammar = {kHistoryOptions, CommandWords::Operands,
                                                        Checked};
