// Signals, stops and continuations of a program on the terminal backend, run in
// a child process on a pseudo-terminal so it may be ended, stopped and continued.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/toolkit_fixture.h"
#include "tests/ui/terminal_child.h"
#include "ui/screen.h"
#include "ui/terminal_backend.h"

namespace {

// What xterm-256color's description gives back, and takes again.
constexpr const char* kMouseOff = "\033[?1006l\033[?1003l";
constexpr const char* kMouseOn = "\033[?1003h\033[?1006h";
constexpr const char* kKeypadOff = "\033[?1l\033>";
constexpr const char* kKeypadOn = "\033[?1h\033=";
constexpr const char* kNormalScreen = "\033[?1049l";
constexpr const char* kAlternateScreen = "\033[?1049h";
constexpr const char* kCursorShown = "\033[?25h";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

bool InLineMode(const TerminalChild& child) {
  const termios modes = child.Modes();
  return (modes.c_lflag & ICANON) && (modes.c_lflag & ECHO);
}

// What the child left on its terminal: given back as at the end of a run.
void ExpectGivenBack(TerminalChild& child) {
  const std::string output = child.TakeOutput();
  EXPECT_TRUE(Contains(output, kMouseOff)) << output;
  EXPECT_TRUE(Contains(output, kKeypadOff)) << output;
  EXPECT_TRUE(Contains(output, kNormalScreen)) << output;
  EXPECT_TRUE(Contains(output, kCursorShown)) << output;
  EXPECT_TRUE(InLineMode(child));
}

class TerminalSignalsTest : public ::testing::Test, private FreshRun {
 protected:
  void SetUp() override {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
  }
};

// A run that shows a line with the cursor hidden, as the menus do, then
// reports every key until q.
void ShowLineAndReportKeys(TerminalChild& child, int terminalFd) {
  TerminalBackend terminal(terminalFd, terminalFd);
  WriteAt(1, 1, 15, 1, "Before the stop");
  CursorOff();
  child.Ready();
  for (int key = 0; key != 'q';) {
    key = terminal.WaitForKey(-1);
    child.Report(static_cast<char>(key));
  }
  terminal.End();
}

// Keys come raw again, and q ends the run as it should.
void ExpectKeysToWorkToTheEnd(TerminalChild& child) {
  child.Type("x");
  EXPECT_EQ(child.NextReport(), 'x');
  EXPECT_FALSE(InLineMode(child));
  child.Type("q");
  EXPECT_EQ(child.NextReport(), 'q');
  EXPECT_EQ(child.WaitUntilEnded(), 0);
}

TEST_F(TerminalSignalsTest, GivesTheTerminalBackOnSuspendAndTakesItAgainOnContinue) {
  TerminalChild child(ShowLineAndReportKeys);
  child.WaitUntilReady();
  child.OutputUntil("Before the stop");

  child.Signal(SIGTSTP);
  EXPECT_EQ(child.WaitUntilStopped(), SIGTSTP);
  ExpectGivenBack(child);

  child.Signal(SIGCONT);
  const std::string resumed = child.OutputUntil(kMouseOn);  // the last of it to be taken again
  EXPECT_TRUE(Contains(resumed, kAlternateScreen)) << resumed;
  EXPECT_TRUE(Contains(resumed, kKeypadOn)) << resumed;
  child.OutputUntil("Before the stop");  // repainted whole once all is taken again
  ExpectKeysToWorkToTheEnd(child);
}

TEST_F(TerminalSignalsTest, TakesTheTerminalAgainAfterAStopItCouldNotSee) {
  TerminalChild child(ShowLineAndReportKeys);
  child.WaitUntilReady();
  child.OutputUntil("Before the stop");

  child.Signal(SIGSTOP);
  EXPECT_EQ(child.WaitUntilStopped(), SIGSTOP);
  // What a shell does while the job is stopped: line mode with echo, its own screen.
  termios modes = child.Modes();
  modes.c_lflag |= ICANON | ECHO;
  child.SetModes(modes);
  child.TakeOutput();

  child.Signal(SIGCONT);
  const std::string resumed = child.OutputUntil("Before the stop");
  EXPECT_TRUE(Contains(resumed, kAlternateScreen)) << resumed;
  ExpectKeysToWorkToTheEnd(child);
}

// Sends the signal to a child that is ready, and expects it to end by the
// signal endedBy with its terminal given back.
void ExpectEndedBy(TerminalChild& child, int sent, int endedBy) {
  child.WaitUntilReady();
  child.TakeOutput();
  child.Signal(sent);
  const int status = child.WaitUntilEnded();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), endedBy);
  ExpectGivenBack(child);
}

struct EndingSignal {
  const char* what;
  int number;
};

class EndingSignals : public TerminalSignalsTest,
                      public ::testing::WithParamInterface<EndingSignal> {};

// Signals whose default action ends the program at once, beyond the four the
// backend ends the run on itself: each gives the terminal back first, then ends
// the program as it would have. (Faults are sent on to the sanitizer's report.)
TEST_P(EndingSignals, GiveTheTerminalBackBeforeTheProgramEnds) {
  TerminalChild child([](TerminalChild& self, int terminalFd) {
    TerminalBackend terminal(terminalFd, terminalFd);
    self.Ready();
    terminal.WaitForKey(-1);
  });
  ExpectEndedBy(child, GetParam().number, GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    TerminalSignals, EndingSignals,
    ::testing::Values(EndingSignal{"SIGPIPE", SIGPIPE}, EndingSignal{"SIGUSR1", SIGUSR1},
                      EndingSignal{"SIGUSR2", SIGUSR2}, EndingSignal{"SIGALRM", SIGALRM},
                      EndingSignal{"SIGXCPU", SIGXCPU}, EndingSignal{"SIGXFSZ", SIGXFSZ},
                      EndingSignal{"SIGVTALRM", SIGVTALRM}, EndingSignal{"SIGPROF", SIGPROF},
                      EndingSignal{"SIGIO", SIGIO}, EndingSignal{"SIGPWR", SIGPWR},
                      EndingSignal{"SIGSTKFLT", SIGSTKFLT}, EndingSignal{"SIGSYS", SIGSYS},
                      EndingSignal{"SIGTRAP", SIGTRAP}, EndingSignal{"SIGILL", SIGILL},
                      EndingSignal{"SIGABRT", SIGABRT}, EndingSignal{"SIGRTMIN", SIGRTMIN},
                      EndingSignal{"SIGRTMAX", SIGRTMAX}),
    NamedByWhat());

// A FIFO no one writes to: opening it blocks for good.
class BlockingFifo {
 public:
  BlockingFifo() {
    char folder[] = "/tmp/pucktally-fifo-XXXXXX";
    folder_ = mkdtemp(folder);
    path_ = folder_ + "/fifo";
    mkfifo(path_.c_str(), 0600);
  }
  ~BlockingFifo() {
    unlink(path_.c_str());
    rmdir(folder_.c_str());
  }
  void OpenForGood() const { open(path_.c_str(), O_RDONLY); }

 private:
  std::string folder_;
  std::string path_;
};

BlockingFifo* fifoOfTheSave = nullptr;

TEST_F(TerminalSignalsTest, ATerminationEndsTheProgramEvenInACallThatBlocks) {
  BlockingFifo fifo;
  TerminalChild child([&fifo](TerminalChild& self, int terminalFd) {
    TerminalBackend terminal(terminalFd, terminalFd);
    self.Ready();
    fifo.OpenForGood();
    self.Report('!');  // never: the open does not return
  });
  ExpectEndedBy(child, SIGTERM, SIGTERM);
}

// A closing window hangs the program up more than once; SIGTERM and the rest may follow.
bool SaveHitByMoreTerminations(int) {
  for (int signal : {SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGHUP}) raise(signal);
  return true;
}
bool SaveHitByMoreTerminationsThenGivenUp(int graceLeftMs) {
  SaveHitByMoreTerminations(graceLeftMs);
  return false;
}

struct LaterTerminations {
  const char* what;
  bool (*handler)(int);
  bool endsBySignal;  // the first one's, SIGHUP; else with exit code 0
};

class TerminationsDuringTheHangUpSave : public TerminalSignalsTest,
                                        public ::testing::WithParamInterface<LaterTerminations> {};

// Further terminations while the hang-up save runs end nothing: the save runs to its end,
// and the program ends as the first termination's rule says.
TEST_P(TerminationsDuringTheHangUpSave, EndNothingAndTheFirstOnesRuleEndsTheProgram) {
  bool (*const handler)(int) = GetParam().handler;
  TerminalChild child([handler](TerminalChild& self, int terminalFd) {
    TerminalBackend terminal(terminalFd, terminalFd);
    terminal.SetTerminationHandler(handler);
    self.Ready();
    terminal.WaitForKey(-1);
  });
  child.WaitUntilReady();
  child.Signal(SIGHUP);
  const int status = child.WaitUntilEnded();
  if (GetParam().endsBySignal) {
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
  } else {
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    TerminalSignals, TerminationsDuringTheHangUpSave,
    ::testing::Values(LaterTerminations{"saved", SaveHitByMoreTerminations, false},
                      LaterTerminations{"given up", SaveHitByMoreTerminationsThenGivenUp, true}),
    NamedByWhat());

bool HangUpSaveThatHangs(int) {
  fifoOfTheSave->OpenForGood();
  return true;
}

TEST_F(TerminalSignalsTest, AHangUpSaveThatHangsIsEndedAfterItsGracePeriod) {
  BlockingFifo fifo;
  fifoOfTheSave = &fifo;
  TerminalChild child([](TerminalChild& self, int terminalFd) {
    TerminalBackend terminal(terminalFd, terminalFd);
    terminal.SetTerminationHandler(HangUpSaveThatHangs);
    self.Ready();
    terminal.WaitForKey(-1);
  });
  ExpectEndedBy(child, SIGHUP, SIGHUP);
  fifoOfTheSave = nullptr;
}

}  // namespace
