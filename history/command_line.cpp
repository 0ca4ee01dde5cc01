/*
 * Turns the words typed after pucktally-history into a checked HistoryRequest. The option setters
 * run first and store what they are given in the request; Checked then takes the remaining words,
 * finds the verb, keeps the rest as operands and tests them and the options against two tables,
 * kVerbs and kOptionUses. Setters and Checked answer alike: an empty string accepts, other text is
 * the refusal to show. No pool is consulted, so a team, a count or a generation is still the
 * user's raw text when the request leaves here.
 */
#include "history/command_line.h"

#include <algorithm>
#include <array>
#include <span>

// The verbs, their operands and the verbs an option belongs to are spelled out here by hand as
// well as in kVerbs and kOptionUses, so a change to either table needs the same change in this
// text. The raw string opens directly after the parenthesis, which keeps a blank line from heading
// the output, and it ends with its own newline.
const std::string_view kHistoryUsageText =
    R"(Usage: pucktally-history [-C DIRECTORY] [list [--names]]
  or:  pucktally-history [-C DIRECTORY] show [GENERATION]
  or:  pucktally-history [-C DIRECTORY] undo
  or:  pucktally-history [-C DIRECTORY] restore GENERATION
  or:  pucktally-history [-C DIRECTORY] correct PLAYER [--team TEAM]
                                        CATEGORY=COUNT...
  or:  pucktally-history [-C DIRECTORY] reinstate TEAM
  or:  pucktally-history [-C DIRECTORY] eliminate TEAM
  or:  pucktally-history [-C DIRECTORY] rename-player PLAYER [--team TEAM]
                                        [--merge] NEW-NAME
  or:  pucktally-history [-C DIRECTORY] move-player PLAYER [--team TEAM]
                                        [--merge] --to TEAM
  or:  pucktally-history [-C DIRECTORY] rename-person PERSON NEW-NAME
  or:  pucktally-history [-C DIRECTORY] replace PERSON PLAYER [--team TEAM]
                                        [--pick N] --with NEW-PLAYER --to TEAM
  or:  pucktally-history [-C DIRECTORY] add-person NAME PLAYER:TEAM...
  or:  pucktally-history [-C DIRECTORY] remove-person PERSON
Read and repair the season's history of the hockey pool in DIRECTORY (the
current directory by default): every save of the pool is kept there as one
generation.

  list         one line per generation of this season, oldest first (the
               default); on a terminal fitted to 80 columns, without the
               generations' names, which --names (and output to a file or a
               pipe) gives
  show         what a generation changed (the newest by default): the
               players' counts, the teams, each person's total and rank
               before and after
  undo         put back the generation before the newest
  restore      put back any generation of this season, or a pool the program
               kept aside (unsaved-TIME, as list names it)
  correct      set a player's running counts, as a league correction does;
               the categories are goals, assists, unassisted, short-handed,
               power-play, overtime and shutouts, each COUNT 0 to 32767
  reinstate    put an eliminated team's players back in play
  eliminate    take a team's players out of play
  rename-player
               give a player and every pick of him a new name; onto a player
               of that name on his team only with --merge: that one keeps his
               counts and those of the player renamed are dropped
  move-player  put a player and every pick of him on the team --to names,
               with his counts, in play or out as that team's players are;
               --merge as above
  rename-person
               give a person a name no other person of the pool has
  replace      one pick of a person, the first of that player or pick N,
               becomes the player --with names, of the team --to names: one
               already in the pool keeps his counts, a new one starts at 0;
               the points the old player brought leave the person's total
               with him
  add-person   a person who joins late, with as many picks as everyone has
  remove-person
               take a person and his picks out of the pool; one person stays

A GENERATION is its name in the list or its number there; a PLAYER is his
name as pucktally takes it typed or as this command shows it; a PERSON is his
name, found so too, or his number in the pool (1 for the first); a TEAM is its
number (1 to 24), its three-letter code or the league's code of today for its
club (MTL for MON); --team chooses between players of one name. A name stored
(NEW-NAME, NAME, NEW-PLAYER, the PLAYER of a PLAYER:TEAM) is capitalised as
pucktally capitalises a name typed: 1 to 30 characters, each 32 to 126. After
a change of people or picks the roster is made again from the picks, as the
setup orders it. Every change is saved as pucktally saves and kept as a new
generation.

  -C DIRECTORY  the pool's directory
  --dry-run     with a repair: show what it would change, and save nothing
  --help        show this help and exit
  --version     show the version and exit

Exit status: 0 on success; 1 for a missing or damaged pool or generation, a
busy lock, a failed save or output that cannot be written; 2 for a bad command
line or an unknown or ambiguous generation, person, player, team or category,
or a change the pool cannot take.
)";

namespace {

using V = HistoryVerb;

// One verb and how many words may follow it, both bounds included. Options are not counted:
// move-player takes exactly one word, its player, because the new team comes through --to.
struct VerbRow {
  std::string_view word;
  HistoryVerb verb;
  size_t fewest;  // operands
  // Doubles as the index of the first word too many, which the refusal quotes.
  size_t most;
  std::string_view needs;  // what it lacks with fewer
};
// The largest size_t, so no operand count exceeds it and the test for too many words never indexes
// the operands with it.
constexpr size_t kAny = static_cast<size_t>(-1);
// The first row is the verb used when no word is given, so list has to stay on top. Keep the array
// size equal to the number of rows: a size too large compiles, and leaves rows with an empty word
// at the end that an empty argument would match.
constexpr std::array<VerbRow, 13> kVerbs = {{
    {"list", V::List, 0, 0, ""},
    {"show", V::Show, 0, 1, ""},
    {"undo", V::Undo, 0, 0, ""},
    {"restore", V::Restore, 1, 1, "a generation"},
    {"correct", V::Correct, 2, kAny, "a player and CATEGORY=COUNT"},
    {"reinstate", V::Reinstate, 1, 1, "a team"},
    {"eliminate", V::Eliminate, 1, 1, "a team"},
    {"rename-player", V::RenamePlayer, 2, 2, "a player and his new name"},
    {"move-player", V::MovePlayer, 1, 1, "a player"},
    {"rename-person", V::RenamePerson, 2, 2, "a person and his new name"},
    {"replace", V::Replace, 2, 2, "a person and the player replaced"},
    {"add-person", V::AddPerson, 2, kAny, "a name and the picks, PLAYER:TEAM each"},
    {"remove-person", V::RemovePerson, 1, 1, "a person"},
}};

// Gives an empty view for a verb that has no row. The views point at string literals, so they may
// be kept.
std::string_view WordOf(HistoryVerb verb) {
  for (const VerbRow& row : kVerbs)
    if (row.verb == verb) return row.word;
  return {};
}

// The verbs that change the pool by the keeper's word: each takes --dry-run.
constexpr std::array<HistoryVerb, 9> kRepairs = {
    V::Correct,      V::Reinstate, V::Eliminate, V::RenamePlayer, V::MovePlayer,
    V::RenamePerson, V::Replace,   V::AddPerson, V::RemovePerson,
};

// Which verbs an option is for, and whether a command line gave it.
struct OptionUse {
  // As typed, dashes included, since it opens the refusal.
  std::string_view name;
  // Tells from the request's fields alone whether the option was used. An optional holding empty
  // text still counts as given; a flag counts once it is true.
  bool (*given)(const HistoryRequest& request);
  // A view, not a copy: the arrays it points at must live as long as the table, which those at
  // namespace scope do.
  std::span<const HistoryVerb> verbs;
};
// The order in these arrays is the order in which a refusal lists the verbs.
constexpr std::array<HistoryVerb, 4> kTeamVerbs = {V::Correct, V::RenamePlayer, V::MovePlayer,
                                                   V::Replace};
constexpr std::array<HistoryVerb, 2> kMergeVerbs = {V::RenamePlayer, V::MovePlayer};
// Being listed here merely permits --to; that both verbs also require it is tested at the end of
// Checked.
constexpr std::array<HistoryVerb, 2> kToVerbs = {V::MovePlayer, V::Replace};
constexpr std::array<HistoryVerb, 1> kReplaceVerb = {V::Replace};
constexpr std::array<HistoryVerb, 1> kListVerb = {V::List};
// When several options do not suit the verb, the earliest row is the one reported: list with both
// --merge and --team is refused for --team.
const OptionUse kOptionUses[] = {
    {"--team", [](const HistoryRequest& r) { return r.team.has_value(); }, kTeamVerbs},
    {"--merge", [](const HistoryRequest& r) { return r.merge; }, kMergeVerbs},
    {"--to", [](const HistoryRequest& r) { return r.to.has_value(); }, kToVerbs},
    {"--with", [](const HistoryRequest& r) { return r.with.has_value(); }, kReplaceVerb},
    {"--pick", [](const HistoryRequest& r) { return r.pick.has_value(); }, kReplaceVerb},
    {"--dry-run", [](const HistoryRequest& r) { return r.dryRun; }, kRepairs},
    {"--names", [](const HistoryRequest& r) { return r.names; }, kListVerb},
};

// "--team is for correct, rename-player, move-player and replace"
std::string NotForThisVerb(const OptionUse& use) {
  std::string text = std::string(use.name) + " is for ";
  // The first verb gets no separator, and that test comes before the one for the last, so a lone
  // verb reads "--names is for list". Two give "--to is for move-player and replace"; with more,
  // commas stand before all but the last.
  for (size_t i = 0; i < use.verbs.size(); ++i)
    text += std::string(i == 0                      ? ""
                        : i + 1 == use.verbs.size() ? " and "
                                                    : ", ") +
            std::string(WordOf(use.verbs[i]));
  return text;
}

// The words after the options, checked against what the verb takes; no word is list.
std::string Checked(HistoryRequest& request, const std::vector<std::string>& words) {
  // The view borrows from words[0], which outlives it, as words belongs to the caller.
  const std::string_view verb = words.empty() ? kVerbs[0].word : std::string_view(words[0]);
  const VerbRow* row = nullptr;
  for (const VerbRow& each : kVerbs)
    if (each.word == verb) row = &each;
  // Reaching this with no words is impossible, because the default word comes from the table
  // itself; words[0] therefore exists.
  if (row == nullptr) return "unknown command '" + words[0] + "'";
  request.verb = row->verb;
  // The guard matters: begin() + 1 on an empty vector is undefined. Without words the operands
  // stay empty, which list accepts.
  if (!words.empty()) request.operands.assign(words.begin() + 1, words.end());
  const size_t count = request.operands.size();
  // Needs request.verb set above. It comes before the counts, so a misplaced option is named ahead
  // of a missing or surplus word.
  for (const OptionUse& use : kOptionUses)
    if (use.given(request) && std::ranges::find(use.verbs, request.verb) == use.verbs.end())
      return NotForThisVerb(use);
  if (count < row->fewest) return std::string(row->word) + " needs " + std::string(row->needs);
  // For "show 3 4" the count is 2 and most is 1, so operands[1], the '4', is quoted. The index is
  // valid because count is greater than most.
  if (count > row->most)
    return "too many words for " + std::string(row->word) + ": '" + request.operands[row->most] +
           "'";
  // The operand counts cannot express a compulsory option, so those are tested by verb here.
  if (request.verb == V::MovePlayer && !request.to) return "move-player needs --to TEAM";
  if (request.verb == V::Replace && (!request.with || !request.to))
    return "replace needs --with NEW-PLAYER and --to TEAM";
  return {};
}

// Stores a copy, so the request does not depend on the argument's storage, and replaces an earlier
// value of the same field. The text is not judged here; the empty result means no objection.
std::string Kept(std::optional<std::string>& field, std::string_view value) {
  field = std::string(value);
  return {};
}

// The bool beside a name says whether the option takes a value. Setters of those without one
// ignore their second argument. A new option that suits just some verbs also needs a row in
// kOptionUses, or Checked lets it through with all of them.
const CommandOption<HistoryRequest> kHistoryOptions[] = {
    {{"--team", true}, [](HistoryRequest& r, std::string_view v) { return Kept(r.team, v); }},
    {{"--to", true}, [](HistoryRequest& r, std::string_view v) { return Kept(r.to, v); }},
    {{"--with", true}, [](HistoryRequest& r, std::string_view v) { return Kept(r.with, v); }},
    {{"--pick", true}, [](HistoryRequest& r, std::string_view v) { return Kept(r.pick, v); }},
    {{"--merge", false},
     [](HistoryRequest& request, std::string_view) {
       request.merge = true;
       return std::string();
     }},
    {{"--dry-run", false},
     [](HistoryRequest& request, std::string_view) {
       request.dryRun = true;
       return std::string();
     }},
    {{"--names", false},
     [](HistoryRequest& request, std::string_view) {
       request.names = true;
       return std::string();
     }},
};

}  // namespace

// Checked reads the fields that the setters fill, so it has to run after them.
const CommandGrammar<HistoryRequest> kHistoryGrammar = {kHistoryOptions, CommandWords::Operands,
                                                        Checked};
