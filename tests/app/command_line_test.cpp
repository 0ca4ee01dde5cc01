/*
 * Checks which arguments make the program show its help or version instead of running, and how
 * those two texts read. Each case hands a list of words to ReadCommandLine and compares the start
 * it chooses.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "cli/command_shell.h"
#include "tests/support/case_name.h"

namespace {

// The arguments come without the program's own name, so an empty list is a plain start.
struct CommandLineCase {
  const char* what;
  std::vector<std::string_view> arguments;
  ProgramStart start;
};

class CommandLines : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLines, StartTheProgramUnlessHelpOrVersionIsAsked) {
  EXPECT_EQ(ReadCommandLine(GetParam().arguments), GetParam().start);
}

// Words are passed over until one is exactly an option, and that one decides: version before help
// gives Version. A longer word such as --helpful or --help=yes does not match.
INSTANTIATE_TEST_SUITE_P(
    App, CommandLines,
    ::testing::Values(
        CommandLineCase{"no arguments", {}, ProgramStart::Run},
        CommandLineCase{"help", {"--help"}, ProgramStart::Help},
        CommandLineCase{"version", {"--version"}, ProgramStart::Version},
        CommandLineCase{"help after an ignored word", {"pool", "--help"}, ProgramStart::Help},
        CommandLineCase{
            "the first of the two decides", {"--version", "--help"}, ProgramStart::Version},
        CommandLineCase{
            "other arguments are ignored", {"-h", "--helpful", "-", "--"}, ProgramStart::Run},
        CommandLineCase{"a value is not an option", {"--help=yes"}, ProgramStart::Run}),
    NamedByWhat());

TEST(ProgramTexts, ReadAsTheCompanionCommandsTexts) {
  EXPECT_EQ(VersionText("pucktally"), "pucktally (Pucktally) 2.0\n");
  EXPECT_TRUE(kProgramUsageText.starts_with("Usage: pucktally [--help | --version]\n"));
  // The line break in front pins the first option to the start of a line.
  EXPECT_NE(kProgramUsageText.find("\n  --help        show this help and exit\n"
                                   "  --version     show the version and exit\n"),
            std::string_view::npos);
}

}  // namespace
