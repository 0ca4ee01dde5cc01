// The frame every companion command's line is read in, shown on a small command of its
// own: a value option, a flag, and words that are either its operands or the directory.

#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/case_name.h"

namespace {

// Filled by the option functions and Finish, then compared field by field. Its defaults double as
// the expected result of every row in kCases that gives no request.
struct Request {
  std::string colour;
  bool loud = false;
  std::vector<std::string> words;
};

// Each entry pairs a name, and whether a value goes with it, with the function that stores it. An
// empty string returned means accepted; other text is the complaint.
const CommandOption<Request> kOptions[] = {
    {{"--colour", true},
     [](Request& request, std::string_view colour) {
       // The refusal returns before the assignment, so a refused colour is not stored. Its text
       // must reach line.problem word for word.
       if (colour == "none") return std::string("'none' is not a colour");
       request.colour = colour;
       return std::string();
     }},
    {{"--loud", false},
     [](Request& request, std::string_view) {
       request.loud = true;
       return std::string();
     }},
};

// Judges the words as a whole, which no single option can do: "a b" is kept, while "a b c" has
// size 3 and is refused with nothing stored.
std::string Finish(Request& request, const std::vector<std::string>& words) {
  if (words.size() > 2) return "too many words";
  request.words = words;
  return {};
}

// The two grammars share options and Finish, so a differing result comes from the meaning of a
// bare word: "/p" is an operand here and the directory in kDirectoryWord.
const CommandGrammar<Request> kOperands = {kOptions, CommandWords::Operands, Finish};
const CommandGrammar<Request> kDirectoryWord = {kOptions, CommandWords::Directory, Finish};

// Rows are filled by position, so the order of the fields matters. The trailing defaults let a row
// stop early: {"nothing", &kOperands, {}, Run} expects directory ".", no problem and an untouched
// Request.
struct FrameCase {
  const char* what;
  const CommandGrammar<Request>* grammar;
  std::vector<std::string_view> arguments;
  CommandAction action;
  std::string directory = ".";
  std::string problem = "";
  Request request = {};
};

using enum CommandAction;

// Several rows fix the order of reading, left to right. "--bogus --help" is refused, yet "a --help
// --bogus" gives Help because the bad option comes later. Likewise "--version a b c" gives
// Version, although three words alone would be refused by Finish.
const FrameCase kCases[] = {
    {"nothing", &kOperands, {}, Run},
    {"a value after a blank", &kOperands, {"--colour", "red"}, Run, ".", "", {"red", false, {}}},
    {"a value after an equals sign",
     &kOperands,
     {"--colour=red"},
     Run,
     ".",
     "",
     {"red", false, {}}},
    {"an empty value", &kOperands, {"--colour="}, Run, ".", "", {"", false, {}}},
    {"a flag", &kOperands, {"--loud"}, Run, ".", "", {"", true, {}}},
    {"operands around options",
     &kOperands,
     {"a", "--loud", "b"},
     Run,
     ".",
     "",
     {"", true, {"a", "b"}}},
    {"words after the end of options",
     &kOperands,
     {"--", "--loud", "-C"},
     Run,
     ".",
     "",
     {"", false, {"--loud", "-C"}}},
    {"a lone dash is a word", &kOperands, {"-"}, Run, ".", "", {"", false, {"-"}}},
    {"the directory", &kOperands, {"-C", "/p"}, Run, "/p"},
    {"the directory joined", &kOperands, {"-C/p"}, Run, "/p"},
    {"the directory after an equals sign is joined", &kOperands, {"-C=p"}, Run, "=p"},
    {"the directory as the word", &kDirectoryWord, {"/p"}, Run, "/p"},
    {"help wins over what follows", &kOperands, {"a", "--help", "--bogus"}, Help},
    {"version wins over what follows", &kOperands, {"--version", "a", "b", "c"}, Version},
    {"a refusal before help wins",
     &kOperands,
     {"--bogus", "--help"},
     Refuse,
     ".",
     "unknown option '--bogus'"},
    {"an unknown option", &kOperands, {"--colours"}, Refuse, ".", "unknown option '--colours'"},
    {"a short option other than -C", &kOperands, {"-l"}, Refuse, ".", "unknown option '-l'"},
    {"a flag with a value", &kOperands, {"--loud=yes"}, Refuse, ".", "unknown option '--loud=yes'"},
    {"a value missing", &kOperands, {"--colour"}, Refuse, ".", "option '--colour' needs a value"},
    {"the directory missing", &kOperands, {"a", "-C"}, Refuse, ".", "option '-C' needs a value"},
    {"a second directory",
     &kOperands,
     {"-C", "/p", "-C/q"},
     Refuse,
     ".",
     "one directory only: '/q'"},
    {"a word beside -C",
     &kDirectoryWord,
     {"-C", "/p", "/q"},
     Refuse,
     ".",
     "one directory only: '/q'"},
    {"-C beside a word",
     &kDirectoryWord,
     {"/p", "-C", "/q"},
     Refuse,
     ".",
     "one directory only: '/q'"},
    {"two words for the directory",
     &kDirectoryWord,
     {"/p", "/q"},
     Refuse,
     ".",
     "one directory only: '/q'"},
    {"the option's own refusal",
     &kOperands,
     {"--colour", "none"},
     Refuse,
     ".",
     "'none' is not a colour"},
    {"the command's own refusal", &kOperands, {"a", "b", "c"}, Refuse, ".", "too many words"},
};

class Frame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(Frame, ReadsAsExpected) {
  const FrameCase& c = GetParam();
  const CommandLine<Request> line = ReadCommandLine(*c.grammar, c.arguments);
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.problem, c.problem);
  // Directory and request are compared for Run alone. The "." in the refused rows merely fills the
  // place before the problem, which is checked for every action and must be empty for Help and
  // Version.
  if (c.action != CommandAction::Run) return;
  EXPECT_EQ(line.directory, c.directory);
  EXPECT_EQ(line.request.colour, c.request.colour);
  EXPECT_EQ(line.request.loud, c.request.loud);
  EXPECT_EQ(line.request.words, c.request.words);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, Frame, ::testing::ValuesIn(kCases), NamedByWhat());

}  // namespace
