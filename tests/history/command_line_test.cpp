/*
 * Checks how a list of command words becomes a history request, by running a table of rows through
 * ReadCommandLine with kHistoryGrammar. A row holds the words and what must come of them: an
 * action, a problem text and, for a line that runs, the verb, operands, directory, team and names
 * flag. The one test compares action and problem first and stops there unless the line is to run.
 * A new rule of the grammar is therefore covered by adding a row, not a test.
 */
#include "history/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/case_name.h"

namespace {

// The arguments are views of string literals, so they stay valid for the whole run. The member
// order matters, since the rows below fill it by position.
struct LineCase {
  const char* what;
  std::vector<std::string_view> arguments;
  CommandAction action;
  HistoryVerb verb;
  // The words left over for the verb, in the order typed and without the options between them:
  // "correct", "wayne gretzky", "--team", "EDM", "goals=1" leaves "wayne gretzky" and "goals=1"
  // here, and EDM goes to team.
  std::vector<std::string> operands;
  std::string directory;
  std::optional<std::string> team;
  std::string problem;
  // Defaulted so that just the rows that give --names in a running line need to spell it out.
  bool names = false;
};

using Action = CommandAction;
using V = HistoryVerb;

// Rows that do not run carry V::List and "." as fillers that are not compared: "a second
// directory" expects "." here although "/p" was read first. Help and version expect an empty
// problem even with a bad word after them, so "--bad" behind "--help" must not turn the line into
// a refusal.
const LineCase kLines[] = {
    {"nothing is the list", {}, Action::Run, V::List, {}, ".", {}, ""},
    {"list", {"list"}, Action::Run, V::List, {}, ".", {}, ""},
    {"list with names", {"list", "--names"}, Action::Run, V::List, {}, ".", {}, "", true},
    {"names before the verb", {"--names", "-C/p"}, Action::Run, V::List, {}, "/p", {}, "", true},
    {"directory before the verb", {"-C", "/p", "show"}, Action::Run, V::Show, {}, "/p", {}, ""},
    {"directory joined", {"-C/p", "undo"}, Action::Run, V::Undo, {}, "/p", {}, ""},
    {"directory after the verb",
     {"restore", "3", "-C", "/p"},
     Action::Run,
     V::Restore,
     {"3"},
     "/p",
     {},
     ""},
    {"show one", {"show", "0002"}, Action::Run, V::Show, {"0002"}, ".", {}, ""},
    {"correct with team",
     {"correct", "wayne gretzky", "--team", "EDM", "goals=1", "assists=2"},
     Action::Run,
     V::Correct,
     {"wayne gretzky", "goals=1", "assists=2"},
     ".",
     "EDM",
     ""},
    {"correct with team joined",
     {"correct", "--team=6", "Bo", "goals=0"},
     Action::Run,
     V::Correct,
     {"Bo", "goals=0"},
     ".",
     "6",
     ""},
    {"a player after the end of options",
     {"correct", "--", "-Odd", "goals=1"},
     Action::Run,
     V::Correct,
     {"-Odd", "goals=1"},
     ".",
     {},
     ""},
    {"reinstate", {"reinstate", "bos"}, Action::Run, V::Reinstate, {"bos"}, ".", {}, ""},
    {"eliminate", {"eliminate", "12"}, Action::Run, V::Eliminate, {"12"}, ".", {}, ""},
    {"help wins", {"undo", "--help", "--bad"}, Action::Help, V::List, {}, ".", {}, ""},
    {"version wins", {"--version", "nonsense"}, Action::Version, V::List, {}, ".", {}, ""},
    {"unknown verb", {"redo"}, Action::Refuse, V::List, {}, ".", {}, "unknown command 'redo'"},
    {"unknown option",
     {"list", "--all"},
     Action::Refuse,
     V::List,
     {},
     ".",
     {},
     "unknown option '--all'"},
    {"directory without value",
     {"list", "-C"},
     Action::Refuse,
     V::List,
     {},
     ".",
     {},
     "option '-C' needs a value"},
    {"restore without generation",
     {"restore"},
     Action::Refuse,
     V::List,
     {},
     ".",
     {},
     "restore needs a generation"},
    {"correct without counts",
     {"correct", "Bo"},
     Action::Refuse,
     V::List,
     {},
     ".",
     {},
     "correct needs a player and CATEGORY=COUNT"},
    {"reinstate without team",
     {"reinstate"},
     Action::Refuse,
     V::List,
     {},
     ".",
     {},
     "reinstate needs a team"},
    {"undo with a word",
     {"undo", "2"},
     Action::Refuse,
     V::List,
     {},
     ".",
     {},
     "too many words for undo: '2'"},
    {"show with two",
     {"show", "1", "2"},
     Action::Refuse,
     V::List,
     {},
     ".",
     {},
     "too many words for show: '2'"},
    {"team outside correct",
     {"eliminate", "BOS", "--team", "BOS"},
     Action::Refuse,
     V::List,
     {},
     ".",
     {},
     "--team is for correct"},
    {"a second directory",
     {"-C", "/p", "list", "-C/q"},
     Action::Refuse,
     V::List,
     {},
     ".",
     {},
     "one directory only: '/q'"},
    {"team without a verb",
     {"--team", "BOS"},
     Action::Refuse,
     V::List,
     {},
     ".",
     {},
     "--team is for correct"},
    {"names with a value",
     {"list", "--names=yes"},
     Action::Refuse,
     V::List,
     {},
     ".",
     {},
     "unknown option '--names=yes'"},
    {"names outside list",
     {"show", "--names"},
     Action::Refuse,
     V::List,
     {},
     ".",
     {},
     "--names is for list"},
};

class HistoryCommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(HistoryCommandLineTest, ReadsAsExpected) {
  const LineCase& c = GetParam();
  const CommandLine<HistoryRequest> line = ReadCommandLine(kHistoryGrammar, c.arguments);
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.problem, c.problem);
  // Past this point the request must be meaningful. A refused, help or version line has no
  // promised request, so comparing one would test the fillers of the row.
  if (c.action != Action::Run) return;
  EXPECT_EQ(line.request.verb, c.verb);
  EXPECT_EQ(line.request.operands, c.operands);
  EXPECT_EQ(line.directory, c.directory);
  EXPECT_EQ(line.request.team, c.team);
  EXPECT_EQ(line.request.names, c.names);
}

INSTANTIATE_TEST_SUITE_P(Lines, HistoryCommandLineTest, ::testing::ValuesIn(kLines), NamedByWhat());

}  // namespace
