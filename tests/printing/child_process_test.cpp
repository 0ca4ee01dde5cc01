#include "printing/child_process.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/printing/scoped_environment.h"
#include "tests/support/case_name.h"

namespace {

using std::chrono::milliseconds;
using Outcome = ChildRun::Outcome;

ChildDeadline In(milliseconds time) { return std::chrono::steady_clock::now() + time; }

// What a child sees of the program, asked of a shell in the child itself.
struct SeenCase {
  const char* what;
  const char* script;
  const char* input;
  const char* output;
  int exitCode;
};

void PrintTo(const SeenCase& c, std::ostream* out) { *out << c.what; }

const SeenCase kSeenCases[] = {
    {"its input then end of file, its output and exit code", "cat; echo; exit 3", "to lp",
     "to lp\n", 3},
    {"the C locale and no destination named", "echo \"$LC_ALL ${PRINTER-none} ${LPDEST-none}\"", "",
     "C none none\n", 0},
    {"a session of its own",
     "read -r pid name state parent group session rest </proc/$$/stat; "
     "[ \"$session\" = $$ ] && echo own",
     "", "own\n", 0},
    {"standard error to nowhere", "echo noise >&2; readlink /proc/$$/fd/2", "", "/dev/null\n", 0},
    {"none of the program's files", "ls /proc/$$/fd", "", "0\n1\n2\n", 0},
};

class WhatTheChildSees : public ::testing::TestWithParam<SeenCase> {};

TEST_P(WhatTheChildSees, AsItShould) {
  ScopedVariable lc("LC_ALL", "C.UTF-8");
  ScopedVariable printer("PRINTER", "somewhere");
  ScopedVariable lpdest("LPDEST", "elsewhere");
  // A file of the program without close-on-exec: the child must not get it.
  const int open = ::open("/dev/null", O_RDONLY);
  const ChildRun run =
      RunChild({"sh", "-c", GetParam().script}, GetParam().input, In(milliseconds(5000)));
  close(open);
  EXPECT_EQ(run.outcome, Outcome::Exited);
  EXPECT_EQ(run.output, GetParam().output);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
}

INSTANTIATE_TEST_SUITE_P(Cases, WhatTheChildSees, ::testing::ValuesIn(kSeenCases), NamedByWhat());

TEST(ChildProcess, ACommandThatIsNotThereIsNotStarted) {
  const ChildRun run = RunChild({"pucktally-no-such-command"}, "", In(milliseconds(5000)));
  EXPECT_EQ(run.outcome, Outcome::NotStarted);
}

// Waiting on the pipes or for the exit, the deadline ends the child by its process id.
TEST(ChildProcess, AtTheDeadlineTheChildIsEndedWhateverItWaitsFor) {
  // One that takes none of its input, one that has closed its output but runs on.
  for (const char* script : {"sleep 60", "exec >&-; sleep 60"}) {
    const ChildRun run =
        RunChild({"sh", "-c", script}, std::string(1 << 20, 'x'), In(milliseconds(200)));
    EXPECT_EQ(run.outcome, Outcome::TimedOut) << script;
  }
}

// Ended (gone, or a zombie waiting for its reaper), within a second or two.
bool Ends(const std::string& pid) {
  for (int step = 0; step < 200; ++step) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string state;
    if (!std::getline(stat, state) || state.find(") Z ") != std::string::npos) return true;
    std::this_thread::sleep_for(milliseconds(10));
  }
  return false;
}

// A tool that is a wrapper round the real one: both go at the deadline.
TEST(ChildProcess, AtTheDeadlineWhatTheChildStartedGoesToo) {
  const ChildRun run =
      RunChild({"sh", "-c", "sleep 60 & echo $!; wait"}, "", In(milliseconds(300)));
  EXPECT_EQ(run.outcome, Outcome::TimedOut);
  const std::string grandchild = run.output.substr(0, run.output.find('\n'));
  ASSERT_FALSE(grandchild.empty());
  EXPECT_TRUE(Ends(grandchild)) << "sleep " << grandchild << " runs on";
}

// The program must not end on SIGPIPE when the child stops reading early.
TEST(ChildProcess, AChildThatReadsNothingOfALongInputJustEnds) {
  const ChildRun run = RunChild({"true"}, std::string(4 << 20, 'x'), In(milliseconds(5000)));
  EXPECT_EQ(run.outcome, Outcome::Exited);
  EXPECT_EQ(run.exitCode, 0);
}

TEST(ChildProcess, OutputBeyondTheLimitIsDropped) {
  const ChildRun run = RunChild({"head", "-c", "200000", "/dev/zero"}, "", In(milliseconds(5000)));
  EXPECT_EQ(run.outcome, Outcome::Exited);
  EXPECT_EQ(run.output.size(), kChildOutputLimit);
}

}  // namespace
