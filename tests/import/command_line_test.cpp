// The command line of pucktally-import read from its table.

#include "import/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/case_name.h"

// Found by the comparisons of the standard library, which look where NamedColumn is.
bool operator==(const NamedColumn& a, const NamedColumn& b) {
  // Both fields must agree, and a field added to NamedColumn goes unnoticed by these tests until
  // it is compared here too.
  return a.header == b.header && a.category == b.category;
}

namespace {

struct LineCase {
  const char* what;
  // Views of string literals, which live as long as the program, so the table may keep them.
  std::vector<std::string_view> arguments;
  std::vector<std::string> files;  // as given
  std::vector<std::string> since;  // as given
  std::vector<NamedColumn> columns;
  std::string aliases;  // as given; empty for none
  bool dryRun;
};

// In --column=G=A=assists the first equals sign ends the option's name and the last one parts
// header from category, leaving the header G=A. An option's value may follow as the next argument
// or after an equals sign, and --since adds a file each time it is given, in order. After -- a
// name that begins with dashes is a file.
const LineCase kLines[] = {
    {"one file", {"week.json"}, {"week.json"}, {}, {}, "", false},
    {"every option",
     {"--dry-run", "-C", "/p", "--since", "start.csv", "--since=mid.csv", "--column", "Hits=goals",
      "--aliases", "a.txt", "w1.json", "w2.csv"},
     {"w1.json", "w2.csv"},
     {"start.csv", "mid.csv"},
     {{"Hits", StatCategory::Goals}},
     "a.txt",
     true},
    {"a header holding an equals sign",
     {"--column=G=A=assists", "x.csv"},
     {"x.csv"},
     {},
     {{"G=A", StatCategory::Assists}},
     "",
     false},
    {"a file after the end of options", {"--", "--odd.csv"}, {"--odd.csv"}, {}, {}, "", false},
};

struct RefusalCase {
  const char* what;
  std::vector<std::string_view> arguments;
  std::string problem;
};

// Each line has one thing wrong, and the refusal quotes the argument at fault: of two aliases
// files the second, 'b'. A column lacking its header and one lacking its category get the same
// wording, because either way the argument is not of the form HEADER=CATEGORY.
const RefusalCase kRefusals[] = {
    {"no file", {"--dry-run"}, "no FILE to import"},
    {"unknown category",
     {"--column", "Hits=hits", "x.csv"},
     "unknown category 'hits' (goals, assists, unassisted, short-handed, power-play, overtime, "
     "shutouts)"},
    {"a column without its category",
     {"--column", "Hits", "x.csv"},
     "'Hits' is not HEADER=CATEGORY"},
    {"a column without its header",
     {"--column", "=goals", "x.csv"},
     "'=goals' is not HEADER=CATEGORY"},
    {"two aliases files",
     {"--aliases", "a", "--aliases", "b", "x.csv"},
     "one aliases file only: 'b'"},
    {"an empty name", {"--since", "", "x.csv"}, "a file's name is empty"},
};

class ImportCommandLineTest : public ::testing::TestWithParam<LineCase> {};
// A fixture is bound to one parameter type, so the refusals need their own beside that of the good
// lines.
class ImportRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Keeps the names as they were given and drops the paths, which depend on the directory the tests
// run in. ImportFilePaths checks the paths.
std::vector<std::string> Names(const std::vector<GivenFile>& files) {
  std::vector<std::string> names;
  for (const GivenFile& file : files) names.push_back(file.name);
  return names;
}

TEST_P(ImportCommandLineTest, ReadsTheLine) {
  const LineCase& line = GetParam();
  const CommandLine<ImportRequest> read = ReadCommandLine(kImportGrammar, line.arguments);
  // A refused line stops here and prints its problem, before the request is looked at.
  ASSERT_EQ(read.action, CommandAction::Run) << read.problem;
  const ImportRequest& request = read.request;
  EXPECT_EQ(Names(request.files), line.files);
  EXPECT_EQ(Names(request.since), line.since);
  EXPECT_EQ(request.columns, line.columns);
  // No aliases file is compared as an empty name, which is how the table writes it.
  EXPECT_EQ(request.aliases ? request.aliases->name : "", line.aliases);
  EXPECT_EQ(request.dryRun, line.dryRun);
}

INSTANTIATE_TEST_SUITE_P(Lines, ImportCommandLineTest, ::testing::ValuesIn(kLines), NamedByWhat());

TEST_P(ImportRefusalTest, RefusesTheLine) {
  const CommandLine<ImportRequest> read = ReadCommandLine(kImportGrammar, GetParam().arguments);
  EXPECT_EQ(read.action, CommandAction::Refuse);
  // The whole text must match, so a new category changes the expected list in kRefusals.
  EXPECT_EQ(read.problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Lines, ImportRefusalTest, ::testing::ValuesIn(kRefusals), NamedByWhat());

// The command works in the pool's directory: a file named relative is found from where it
// was started, one named from the root as it is.
TEST(ImportFilePaths, ARelativeNameIsTakenFromTheStartingDirectory) {
  const std::vector<std::string_view> arguments = {"--aliases", "a.txt", "/stats/w.json",
                                                   "sub/x.csv"};
  // The action is not checked here; a refused line would show as a request without the files
  // expected below.
  const ImportRequest request = ReadCommandLine(kImportGrammar, arguments).request;
  // Asked for at run time, as the tests may be started anywhere.
  const std::string here = std::filesystem::current_path().string();
  // A GivenFile is the name as given, then the path to open. Started in /home/al, sub/x.csv keeps
  // its name and gets the path /home/al/sub/x.csv, while /stats/w.json has the same text for both.
  EXPECT_EQ(request.files, (std::vector<GivenFile>{{"/stats/w.json", "/stats/w.json"},
                                                   {"sub/x.csv", here + "/sub/x.csv"}}));
  EXPECT_EQ(request.aliases, (GivenFile{"a.txt", here + "/a.txt"}));
}

TEST(ImportUsage, NamesEveryOptionOfTheTable) {
  // Each option is looked for with the word for its value, so renaming FILE in the usage text
  // fails as well as leaving the option out. A new option has to be added to this list by hand.
  for (const char* option : {"--dry-run", "--since FILE", "--column HEADER=CATEGORY",
                             "--aliases FILE", "-C DIRECTORY", "--help", "--version"})
    EXPECT_NE(kImportUsageText.find(option), std::string_view::npos) << option;
}

}  // namespace
