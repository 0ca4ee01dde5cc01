#pragma once
// The command line of pucktally-history: a verb and its words, the pool's directory.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class HistoryVerb { List, Show, Undo, Restore, Correct, Reinstate, Eliminate };

struct HistoryRequest {
  HistoryVerb verb = HistoryVerb::List;
  std::string directory = ".";
  // The verb's words: show's and restore's generation, correct's player then its
  // CATEGORY=COUNT words, reinstate's and eliminate's team.
  std::vector<std::string> operands;
  std::optional<std::string> team;  // correct's --team
  bool names = false;               // list's --names: the whole lines, on a terminal too
};

struct HistoryCommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  HistoryRequest request;
  std::string problem;  // what is wrong with a refused command line
};

// The arguments after the program's name. -C DIR, --help and --version may stand
// anywhere before "--"; --team (as "--team N" or "--team=N") only with correct, --names
// only with list. The verb is the first other word, list when there is none.
HistoryCommandLine ParseHistoryCommandLine(std::span<const std::string_view> arguments);

// What --help writes.
extern const std::string_view kHistoryUsageText;
// What --version writes.
extern const std::string_view kHistoryVersionText;
