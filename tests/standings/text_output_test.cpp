// The text of pucktally-standings is what the printer gets: the pools of the printing
// tests saved, read back by the command, and compared with the same expected reports.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "pool/pool_state.h"
#include "printing/printed_reports.h"
#include "store/pool_files.h"
#include "tests/printing/printing_fixture.h"
#include "tests/support/case_name.h"

namespace {

// What one run of the command left behind. The status is also -1 when the pipe or the child could
// not be made.
struct CommandRun {
  int status = -1;  // the exit status; -1 when it did not exit
  std::string out;
};

// The command in the current directory, its standard error let through to the test's.
CommandRun RunStandings(std::vector<std::string> arguments) {
  // The list is the function's own copy, so the pointers gathered next stay good until the call
  // ends. The program's name goes in first because inserting may move the strings.
  arguments.insert(arguments.begin(), PUCKTALLY_STANDINGS_COMMAND);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // execv finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    // The child's standard output becomes the pipe. Both original ends are then closed, since the
    // copy is all it needs.
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execv(argv[0], argv.data());
    // Reached only when the command could not be started. _exit leaves without running the exit
    // handlers or flushing the buffers copied from the test program; 127 is the shell's status for
    // a command not found.
    _exit(127);
  }
  // While the parent holds a writing end, the reading below would never meet the end of the
  // output. If fork failed, this closes the last one: the reading ends at once and the status
  // stays -1.
  close(pipeEnds[1]);
  CommandRun run;
  char buffer[4096];
  // The output is read to its end before the child is waited for. The other way round, a report
  // larger than the pipe holds would block the child in its write and the parent in its wait.
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    run.out.append(buffer, got);
  close(pipeEnds[0]);
  int status = 0;
  // A child ended by a signal has no exit status and is left at -1, so it cannot pass for a
  // success.
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
    run.status = WEXITSTATUS(status);
  return run;
}

class StandingsTextTest : public PrintingTest {
 protected:
  // Writes the pool into the current directory, where the command looks when given none, and
  // leaves it in thePool for the tests that print it themselves.
  static void Save(const PoolState& pool) {
    thePool = pool;
    ASSERT_TRUE(WritePoolFiles());
  }
};

struct TextCase {
  const char* what;
  // A function and not a pool, so that each pool is built when its test runs and not when the
  // table is registered.
  PoolState (*pool)();
  std::vector<std::string> arguments;
  const char* expected;
};

class ExpectedReports : public StandingsTextTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ExpectedReports, AreWrittenByteForByte) {
  Save(GetParam().pool());
  const CommandRun run = RunStandings(GetParam().arguments);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, ExpectedReport(GetParam().expected));
}

// Only the rule is switched off; the shutouts the players have stay in the pool, so the report has
// to leave them out by the rule.
PoolState PersonPoolWithoutShutouts() {
  PoolState pool = PersonPool();
  pool.rules.enabled[StatCategory::Shutouts] = false;
  return pool;
}

INSTANTIATE_TEST_SUITE_P(Standings, ExpectedReports,
                         ::testing::Values(TextCase{"leaders of eleven people",
                                                    ElevenLeadersPool,
                                                    {"--report", "leaders"},
                                                    "pool_leaders_eleven.txt"},
                                           TextCase{"scorers of a hundred players",
                                                    HundredScorersPool,
                                                    {"--format=text", "--report=scorers"},
                                                    "top_scorers_hundred.txt"},
                                           TextCase{"a person typed in capitals",
                                                    PersonPool,
                                                    {"--report", "people", "--person", "ANN LEE"},
                                                    "person_all_categories.txt"},
                                           TextCase{"a person without the shutouts",
                                                    PersonPoolWithoutShutouts,
                                                    {"--report", "people", "--person", "Ann Lee"},
                                                    "person_no_shutouts.txt"}),
                         NamedByWhat());

TEST_F(StandingsTextTest, ByDefaultTheLeadersThenTheScorersThenThePersonAsked) {
  Save(PersonPool());
  // The expected text is made by the printing code itself, in the order the command is to follow:
  // leaders, then scorers.
  PrintPoolLeaders(thePool);
  PrintTopScorers(thePool);
  const std::string leadersAndScorers = printer.Bytes();
  // Guards against comparing with nothing, should the printer have received no bytes.
  ASSERT_NE(leadersAndScorers, "");
  const CommandRun run = RunStandings({"--person", "ann lee", "."});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, leadersAndScorers + ExpectedReport("person_all_categories.txt"));
}

TEST_F(StandingsTextTest, EveryPersonOneAfterTheOther) {
  Save(PersonPool());
  for (int16_t person = 1; person <= thePool.personCount; ++person)
    PrintPersonReport(thePool, PickPlayers(thePool), person);
  const CommandRun run = RunStandings({"--report", "people"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, printer.Bytes());
  // Ties the start of the output to a stored report as well, since the comparison above only sets
  // the command against the printing code.
  EXPECT_TRUE(run.out.starts_with(ExpectedReport("person_all_categories.txt")));
}

// Written to a terminal, a raw escape in a name would retitle its window or clear it.
TEST_F(StandingsTextTest, NamesHoldingOtherBytesAreWrittenWithQuestionMarksInTheirPlace) {
  Save(HostileNamesPool());
  // Once with the default reports and once with the people's, as names are written in both.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, std::vector<std::string>{"--report", "people"}}) {
    const CommandRun run = RunStandings(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(OnlyPlainLines(run.out));
    EXPECT_NE(run.out.find(kPrintedHostileNames[0]), std::string::npos);
    EXPECT_NE(run.out.find(kPrintedHostileNames[2]), std::string::npos);
  }
}

TEST_F(StandingsTextTest, ThePoolOfAnotherDirectory) {
  Save(ElevenLeadersPool());
  // Taken as an absolute path before leaving, since the command is started from / and must find
  // the pool by its argument alone.
  const std::string pool = std::filesystem::current_path().string();
  ASSERT_EQ(chdir("/"), 0);
  const CommandRun run = RunStandings({"--report", "leaders", pool});
  // Goes back before the results are checked, so that whatever follows runs in the pool's
  // directory again.
  ASSERT_EQ(chdir(pool.c_str()), 0);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, ExpectedReport("pool_leaders_eleven.txt"));
}

}  // namespace
