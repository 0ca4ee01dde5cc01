#pragma once
// The command line of pucktally-history: a verb and its words.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

enum class HistoryVerb { List, Show, Undo, Restore, Correct, Reinstate, Eliminate };

struct HistoryRequest {
  HistoryVerb verb = HistoryVerb::List;
  // The verb's words: show's and restore's generation, correct's player then its
  // CATEGORY=COUNT words, reinstate's and eliminate's team.
  std::vector<std::string> operands;
  std::optional<std::string> team;  // correct's --team
  bool names = false;               // list's --names: the whole lines, on a terminal too
};

// Its options (--team as "--team N" or "--team=N" only with correct, --names only with
// list) beside every command's; the verb is the first other word, list when there is none.
extern const CommandGrammar<HistoryRequest> kHistoryGrammar;

// What --help writes.
extern const std::string_view kHistoryUsageText;
