// The command lines pucktally-standings takes, and what each asks for. The refused ones
// are checked on the command itself, with their messages.

#include "standings/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/case_name.h"

namespace {

// One row of the table below: the words after the program's name and the request they must give. A
// row that states no directory expects ".", the current one.
struct LineCase {
  const char* what;
  std::vector<std::string_view> arguments;
  StandingsRequest request;
  std::string directory = ".";
};

class AcceptedLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(AcceptedLine, AsksForWhatItSays) {
  const CommandLine<StandingsRequest> line =
      ReadCommandLine(kStandingsGrammar, GetParam().arguments);
  // An assertion that ends the test, so that a refused line shows its problem and its request is
  // not compared field by field.
  ASSERT_EQ(line.action, CommandAction::Run) << line.problem;
  const StandingsRequest& expected = GetParam().request;
  EXPECT_EQ(line.request.format, expected.format);
  EXPECT_EQ(line.request.report, expected.report);
  EXPECT_EQ(line.request.person, expected.person);
  EXPECT_EQ(line.directory, GetParam().directory);
  EXPECT_EQ(line.request.since, expected.since);
}

using enum OutputFormat;
using enum StandingsReport;

// The request's values stand in the order format, report, person, since, so {Html, Every, {}, "3"}
// asks for the page since generation 3 with no person named. After "--" a word is a directory even
// when it looks like an option, which is why "--report" is expected as one.
INSTANTIATE_TEST_SUITE_P(
    Lines, AcceptedLine,
    ::testing::Values(
        LineCase{"nothing is the text of the current directory", {}, {Text, Every, {}, {}}},
        LineCase{"a directory", {"pools/2024"}, {Text, Every, {}, {}}, "pools/2024"},
        LineCase{"values after blanks",
                 {"--format", "csv", "--report", "people"},
                 {Csv, People, {}, {}}},
        LineCase{"values after equals signs",
                 {"--format=csv", "--report=scorers", "here"},
                 {Csv, Scorers, {}, {}},
                 "here"},
        LineCase{"the page", {"--format", "html"}, {Html, Every, {}, {}}},
        LineCase{"a person with a blank", {"--person", "Ann Lee"}, {Text, Every, "Ann Lee", {}}},
        LineCase{"an empty person", {"--person="}, {Text, Every, "", {}}},
        LineCase{"the later of two formats",
                 {"--format", "html", "--format", "text"},
                 {Text, Every, {}, {}}},
        LineCase{"a directory after the end of the options",
                 {"--", "--report"},
                 {Text, Every, {}, {}},
                 "--report"},
        LineCase{"the directory by -C", {"-C", "pools/2024"}, {Text, Every, {}, {}}, "pools/2024"},
        LineCase{"the directory by -C joined", {"-Cpools"}, {Text, Every, {}, {}}, "pools"},
        LineCase{"the page since a generation",
                 {"--format=html", "--since", "3"},
                 {Html, Every, {}, "3"}},
        LineCase{"the leaders since a generation",
                 {"--since=20261222T214005.123Z-0002", "--format", "csv", "--report", "leaders"},
                 {Csv, Leaders, {}, "20261222T214005.123Z-0002"}}),
    NamedByWhat());

// The words are read from left to right and the first that settles the action wins: "--bogus"
// after "--help" is not refused, nor are the two loose words after "--version", while the valid
// option before it does no harm.
TEST(HelpAndVersion, WinOverWhatFollowsThem) {
  const std::vector<std::string_view> help = {"--help", "--bogus"};
  EXPECT_EQ(ReadCommandLine(kStandingsGrammar, help).action, CommandAction::Help);
  const std::vector<std::string_view> version = {"--format", "csv", "--version", "a", "b"};
  EXPECT_EQ(ReadCommandLine(kStandingsGrammar, version).action, CommandAction::Version);
  EXPECT_TRUE(kUsageText.starts_with("Usage: pucktally-standings "));
}

// The same two words as above in the other order: "--bogus" is met first, so the later "--help"
// cannot turn the refusal into help.
TEST(HelpAndVersion, DoNotWinOverARefusalBeforeThem) {
  const std::vector<std::string_view> arguments = {"--bogus", "--help"};
  EXPECT_EQ(ReadCommandLine(kStandingsGrammar, arguments).action, CommandAction::Refuse);
}

}  // namespace
