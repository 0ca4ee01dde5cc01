#pragma once
// The command line of pucktally-history: a verb and its words.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

enum class HistoryVerb {
  List,
  Show,
  Undo,
  Restore,
  Correct,
  Reinstate,
  Eliminate,
  RenamePlayer,
  MovePlayer,
  RenamePerson,
  Replace,
  AddPerson,
  RemovePerson,
};

struct HistoryRequest {
  HistoryVerb verb = HistoryVerb::List;
  // The verb's words: show's and restore's generation, correct's player then its
  // CATEGORY=COUNT words, reinstate's and eliminate's team, rename-player's and
  // move-player's player, then the new name; rename-person's, replace's and
  // remove-person's person, then the new name or the player replaced; add-person's name
  // then his PLAYER:TEAM picks.
  std::vector<std::string> operands;
  std::optional<std::string> team;  // --team: which of the players of one name
  std::optional<std::string> to;    // --to: move-player's and replace's new team
  std::optional<std::string> with;  // --with: replace's new player
  std::optional<std::string> pick;  // --pick: replace's pick, by its number
  bool merge = false;               // --merge: onto a player already there
  bool dryRun = false;              // --dry-run: the plan shown, nothing saved
  bool names = false;               // list's --names: the whole lines, on a terminal too
};

// Its options (each as "--team N" or "--team=N", and each only with the verbs it is
// for) beside every command's; the verb is the first other word, list when there is none.
extern const CommandGrammar<HistoryRequest> kHistoryGrammar;

// What --help writes.
extern const std::string_view kHistoryUsageText;
