#include "ui/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <stdexcept>

namespace {

constexpr int kTerminationSignals[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};

// Every other signal whose default action ends the program; the real-time
// signals are added at run time, as their numbers are only known then.
constexpr int kEndingSignals[] = {SIGILL,  SIGTRAP,   SIGABRT, SIGBUS,  SIGFPE,    SIGSEGV,
                                  SIGUSR1, SIGUSR2,   SIGPIPE, SIGALRM, SIGSTKFLT, SIGXCPU,
                                  SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,    SIGSYS};

// Faults recur when their handler returns, so they need not be raised again.
bool IsFault(int signal, const siginfo_t* info) {
  const bool faultSignal =
      signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
  return faultSignal && info != nullptr && info->si_code > 0;
}

// Shared with the handlers, which only record, wake and, where they must, write.
std::atomic<int> terminationSignal{0};
std::atomic<int64_t> terminationCameMs{0};  // when it came, on the monotonic clock
std::atomic<int> windowResized{0};
std::atomic<int> suspendAsked{0};
std::atomic<int> continuedAfterStop{0};
// Set by every handler, so the check made at every change to the screen is one load.
std::atomic<int> anySignalCame{0};
int wakePipe[2] = {-1, -1};
struct sigaction previousActions[NSIG];
bool handlerInstalled[NSIG];

int emergencyFd = -1;
char emergencyBytes[512];
size_t emergencyLength = 0;
termios emergencyShellModes;

void Wake() {
  anySignalCame = 1;
  const int savedErrno = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
  errno = savedErrno;
}

void EmergencyRestore() {
  if (emergencyFd < 0) return;
  [[maybe_unused]] const ssize_t written = write(emergencyFd, emergencyBytes, emergencyLength);
  tcsetattr(emergencyFd, TCSANOW, &emergencyShellModes);
}

// Ends the program by the signal's default action, the terminal given back first.
void EndBy(int signal) {
  EmergencyRestore();
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigaction(signal, &byDefault, nullptr);
  raise(signal);  // delivered as this handler returns
}

// clock_gettime may be called in a handler.
int64_t MonotonicNowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void RecordTermination(int signal) {
  int none = 0;
  // The first one counts; from it the program has a grace period to end.
  if (terminationSignal.compare_exchange_strong(none, signal)) {
    terminationCameMs = MonotonicNowMs();
    alarm(kTerminationGraceSeconds);
  }
  Wake();
}

void OnTermination(int signal) { RecordTermination(signal); }

// A closing window sends more than one hang-up (the terminal's own, then the kernel's when
// it goes), so once the termination is acted on a later one must not end the program half
// way through what it does on the first. It is caught and nothing more is done with it:
// the first one's rule ends the program.
void OnTerminationWhileActedOn(int) {}

// The grace after a termination ran out while the program was still acting on it.
void OnGraceOver(int) { EndBy(terminationSignal); }

bool IsTermination(int signal) {
  return std::find(std::begin(kTerminationSignals), std::end(kTerminationSignals), signal) !=
         std::end(kTerminationSignals);
}

// Replaces the handler of each termination signal by one that neither records nor wakes:
// the wake pipe is about to be closed, and its descriptor may be the next file's.
void NoteFurtherTerminationsOnly() {
  struct sigaction noted {};
  noted.sa_handler = OnTerminationWhileActedOn;
  sigemptyset(&noted.sa_mask);
  noted.sa_flags = SA_RESTART;
  for (int signal : kTerminationSignals) sigaction(signal, &noted, nullptr);
}

void OnResize(int) {
  windowResized = 1;
  Wake();
}

void OnSuspend(int) {
  suspendAsked = 1;
  Wake();
}

void OnContinue(int) {
  continuedAfterStop = 1;
  Wake();
}

void OnEndingSignal(int signal, siginfo_t* info, void*) {
  if (signal == SIGALRM && terminationSignal != 0) return EndBy(terminationSignal);
  const struct sigaction& previous = previousActions[signal];
  if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) return;
  EmergencyRestore();
  // Hand the signal on to whoever had it before (the default action, or a
  // sanitizer's report). A fault recurs on return; any other signal is sent
  // again, to be delivered once this handler returns.
  sigaction(signal, &previous, nullptr);
  if (!IsFault(signal, info)) raise(signal);
}

bool StartedIgnored(int signal) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN;
}

void Install(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, &previousActions[signal]);
  handlerInstalled[signal] = true;
}

void InstallEnding(int signal) {
  struct sigaction action {};
  action.sa_sigaction = OnEndingSignal;
  sigfillset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigaction(signal, &action, &previousActions[signal]);
  handlerInstalled[signal] = true;
}

}  // namespace

void InstallTerminalSignals() {
  if (pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0)
    throw std::runtime_error("cannot make the signal pipe");
  terminationSignal = 0;
  windowResized = 0;
  suspendAsked = 0;
  continuedAfterStop = 0;
  anySignalCame = 0;
  for (int signal : kTerminationSignals) Install(signal, OnTermination);
  Install(SIGWINCH, OnResize);
  if (!StartedIgnored(SIGTSTP)) Install(SIGTSTP, OnSuspend);
  Install(SIGCONT, OnContinue);
  for (int signal : kEndingSignals)
    // SIGALRM always: it ends a termination that the program is kept from acting on.
    if (signal == SIGALRM || !StartedIgnored(signal)) InstallEnding(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
    if (!StartedIgnored(signal)) InstallEnding(signal);
}

void RemoveTerminalSignals() {
  emergencyFd = -1;
  const bool actingOnTermination = terminationSignal != 0;
  // Before any handler goes back to the default action, which a second hang-up would take.
  if (actingOnTermination) NoteFurtherTerminationsOnly();
  for (int signal = 1; signal < NSIG; ++signal)
    if (handlerInstalled[signal]) {
      if (!(actingOnTermination && IsTermination(signal)))
        sigaction(signal, &previousActions[signal], nullptr);
      handlerInstalled[signal] = false;
    }
  if (!actingOnTermination) {
    alarm(0);
  } else {
    // The termination being acted on keeps its grace period: what the program
    // does on it (a hang-up save) is ended by that termination if it hangs.
    struct sigaction graceOver {};
    graceOver.sa_handler = OnGraceOver;
    sigemptyset(&graceOver.sa_mask);
    sigaction(SIGALRM, &graceOver, nullptr);
  }
  close(wakePipe[0]);
  close(wakePipe[1]);
  wakePipe[0] = wakePipe[1] = -1;
}

void SetEmergencyRestore(int fd, std::string_view bytes, const termios& shellModes) {
  // No handler may read the bytes half written.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  emergencyLength = std::min(bytes.size(), sizeof emergencyBytes);
  std::memcpy(emergencyBytes, bytes.data(), emergencyLength);
  emergencyShellModes = shellModes;
  emergencyFd = fd;
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

int WakeFd() { return wakePipe[0]; }

void DrainWake() {
  char bytes[64];
  while (read(wakePipe[0], bytes, sizeof bytes) > 0) {
  }
}

PendingSignals TakePendingSignals() {
  if (anySignalCame.load(std::memory_order_relaxed) == 0) return {};
  if (terminationSignal == 0) anySignalCame = 0;  // before the flags are read, so none is missed
  return {terminationSignal.load(), windowResized.exchange(0) != 0, suspendAsked.exchange(0) != 0,
          continuedAfterStop.exchange(0) != 0};
}

int RecordedTermination() { return terminationSignal; }

void RecordHangUp() { RecordTermination(SIGHUP); }

int TerminationGraceLeftMs() {
  if (terminationSignal == 0) return 0;
  const int64_t left =
      int64_t{kTerminationGraceSeconds} * 1000 - (MonotonicNowMs() - terminationCameMs);
  return static_cast<int>(std::clamp<int64_t>(left, 0, int64_t{kTerminationGraceSeconds} * 1000));
}

void EndByTermination() {
  const int signal = terminationSignal;
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigaction(signal, &byDefault, nullptr);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, signal);
  sigprocmask(SIG_UNBLOCK, &just, nullptr);
  raise(signal);
  std::_Exit(128 + signal);  // not reached: the default action of each termination ends
}

void StopForJobControl() {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  struct sigaction ours {};
  sigaction(SIGTSTP, &byDefault, &ours);
  raise(SIGTSTP);  // stops here, unless the process group is orphaned
  sigaction(SIGTSTP, &ours, nullptr);
  continuedAfterStop = 0;  // this stop's own end, already answered by the caller
}
