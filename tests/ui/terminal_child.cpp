/*
 * Forks a child that runs a given body on a pseudo-terminal, while the test in the parent types,
 * sends signals and reads what comes back. Two pipes carry single bytes from the child, one for
 * being ready and one for reports. The parent's waits keep calling Drain, which moves the
 * terminal's output into output_, and throw once kGuard has passed. unread_ keeps output that was
 * collected but not yet handed to the test.
 */
#include "tests/ui/terminal_child.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "tests/ui/pty_terminal.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGuard = std::chrono::seconds(20);

}  // namespace

TerminalChild::TerminalChild(const std::function<void(TerminalChild&, int terminal)>& body) {
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  if (openpty(&controller_, &terminal_, nullptr, nullptr, &size) != 0)
    throw std::runtime_error("cannot open a pseudo-terminal");
  // Lets Drain read until nothing is left and return, instead of blocking there.
  fcntl(controller_, F_SETFL, O_NONBLOCK);
  if (pipe(ready_) != 0 || pipe(reports_) != 0) throw std::runtime_error("cannot make a pipe");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) {
    // A test that dies takes its child with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Ending signals that dump core must leave no files behind.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // A process group of its own, with its parent outside it: not orphaned, so
    // job control can stop it.
    setpgid(0, 0);
    // The child must not return from the constructor, or it would go on running the test as a
    // second copy; _exit also skips the cleanup inherited from the parent.
    body(*this, terminal_);
    _exit(0);
  }
}

TerminalChild::~TerminalChild() {
  // WaitUntilEnded leaves -1 here, and kill with -1 would signal every process it may reach.
  // SIGKILL also ends a stopped child, so waitpid returns.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  for (int fd : {ready_[0], ready_[1], reports_[0], reports_[1], terminal_, controller_}) close(fd);
}

void TerminalChild::Ready() {
  const char byte = 'r';
  [[maybe_unused]] const ssize_t written = write(ready_[1], &byte, 1);
}

void TerminalChild::Report(char what) {
  [[maybe_unused]] const ssize_t written = write(reports_[1], &what, 1);
}

void TerminalChild::Drain() {
  char bytes[4096];
  for (ssize_t count; (count = read(controller_, bytes, sizeof bytes)) > 0;)
    output_.append(bytes, static_cast<size_t>(count));
}

char TerminalChild::ReadGuarded(int fd, const char* what) {
  const auto deadline = Clock::now() + kGuard;
  while (Clock::now() < deadline) {
    Drain();  // so the child never blocks on a full terminal
    pollfd readable{fd, POLLIN, 0};
    char byte = 0;
    // Waits at most 1 ms at a time, so the terminal is drained again soon.
    if (poll(&readable, 1, 1) == 1 && read(fd, &byte, 1) == 1) return byte;
  }
  throw std::runtime_error(std::string("the child never ") + what);
}

void TerminalChild::WaitUntilReady() { ReadGuarded(ready_[0], "got ready"); }

char TerminalChild::NextReport() { return ReadGuarded(reports_[0], "reported"); }

void TerminalChild::Signal(int signal) { kill(pid_, signal); }

void TerminalChild::Type(std::string_view bytes) { WriteAll(controller_, bytes); }

int TerminalChild::WaitFor(int options) {
  const auto deadline = Clock::now() + kGuard;
  while (Clock::now() < deadline) {
    Drain();
    int status = 0;
    // WNOHANG makes waitpid return 0 while nothing has changed, which keeps the loop draining.
    if (waitpid(pid_, &status, options | WNOHANG) == pid_) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  throw std::runtime_error("the child went on running");
}

int TerminalChild::WaitUntilStopped() {
  const int status = WaitFor(WUNTRACED);
  // WUNTRACED adds stops to what waitpid reports but does not hide an ending, so the two are told
  // apart here.
  if (!WIFSTOPPED(status)) throw std::runtime_error("the child ended instead of stopping");
  return WSTOPSIG(status);
}

int TerminalChild::WaitUntilEnded() {
  const int status = WaitFor(0);
  pid_ = -1;
  return status;
}

std::string TerminalChild::ReadToMarker() {
  // The parent keeps the terminal side open too, so this works even after the child has ended.
  WriteAll(terminal_, kEndOfOutput);
  const auto deadline = Clock::now() + kGuard;
  size_t end;
  while ((end = output_.find(kEndOfOutput)) == std::string::npos) {
    if (Clock::now() >= deadline) throw std::runtime_error("the terminal's output never came");
    Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::string read = output_.substr(0, end);
  output_.erase(0, end + kEndOfOutput.size());
  return read;
}

std::string TerminalChild::TakeOutput() {
  std::string taken = unread_ + ReadToMarker();
  unread_.clear();
  return taken;
}

std::string TerminalChild::OutputUntil(const std::string& text) {
  const auto deadline = Clock::now() + kGuard;
  size_t found;
  while ((found = unread_.find(text)) == std::string::npos) {
    if (Clock::now() >= deadline)
      throw std::runtime_error("\"" + text + "\" never came; came: " + unread_);
    // Joined to what came before, so a text split between two rounds is still found.
    unread_ += ReadToMarker();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Hands out everything through the text and keeps the rest: from "ab>cd", asking for ">" returns
  // "ab>" and leaves "cd" for the next call.
  std::string output = unread_.substr(0, found + text.size());
  unread_.erase(0, found + text.size());
  return output;
}

termios TerminalChild::Modes() const {
  termios modes{};
  // Asks through the parent's own descriptor of the same terminal, so it sees the modes the child
  // has set.
  tcgetattr(terminal_, &modes);
  return modes;
}

void TerminalChild::SetModes(const termios& modes) { tcsetattr(terminal_, TCSANOW, &modes); }
