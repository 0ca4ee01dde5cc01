#include "printing/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

extern char** environ;

namespace {

using std::chrono::milliseconds;

// Once the child has closed its pipes it is waited for in steps this long.
constexpr milliseconds kExitStep{5};

// The program's environment for the child: the C locale, and no PRINTER or LPDEST.
std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable = *entry;
    const bool replaced = variable.starts_with("LC_ALL=") || variable.starts_with("PRINTER=") ||
                          variable.starts_with("LPDEST=");
    if (!replaced) variables.emplace_back(variable);
  }
  variables.emplace_back("LC_ALL=C");
  return variables;
}

std::vector<char*> NullEnded(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Writing to a child that has stopped reading, or has gone, must fail with EPIPE rather
// than raise SIGPIPE, which would end the program.
class PipeSignalIgnored {
 public:
  PipeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &saved_);
  }
  ~PipeSignalIgnored() { sigaction(SIGPIPE, &saved_, nullptr); }
  PipeSignalIgnored(const PipeSignalIgnored&) = delete;
  PipeSignalIgnored& operator=(const PipeSignalIgnored&) = delete;

 private:
  struct sigaction saved_ {};
};

class Pipe {
 public:
  Pipe() {
    if (pipe2(ends_, O_CLOEXEC) != 0) ends_[0] = ends_[1] = -1;
  }
  ~Pipe() {
    Close(0);
    Close(1);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  bool Made() const { return ends_[0] >= 0; }
  int End(int which) const { return ends_[which]; }
  void Close(int which) {
    if (ends_[which] >= 0) close(ends_[which]);
    ends_[which] = -1;
  }

 private:
  int ends_[2];
};

// The child's side: the pipes as its standard input and output, /dev/null as its
// standard error, nothing else open; its own session, default signal actions, no
// signal blocked.
pid_t Spawn(const std::vector<std::string>& command, const Pipe& input, const Pipe& output) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input.End(0), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, output.End(1), STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::vector<std::string> arguments = command;
  std::vector<std::string> environment = ChildEnvironment();
  pid_t child = -1;
  const int failed = posix_spawnp(&child, arguments[0].c_str(), &files, &attributes,
                                  NullEnded(arguments).data(), NullEnded(environment).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return failed ? -1 : child;
}

int TimeLeftMs(ChildDeadline deadline) {
  const auto left = std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<milliseconds::rep>(left.count(), 0));
}

// Hands the input over and reads the output until the child has closed both pipes, or
// until the deadline. False at the deadline.
bool Exchange(Pipe& input, Pipe& output, std::string_view bytes, std::string& answer,
              ChildDeadline deadline) {
  fcntl(input.End(1), F_SETFL, O_NONBLOCK);
  if (bytes.empty()) input.Close(1);
  while (output.End(0) >= 0 || input.End(1) >= 0) {
    pollfd watched[2] = {{output.End(0), POLLIN, 0}, {input.End(1), POLLOUT, 0}};
    const int ready = poll(watched, 2, TimeLeftMs(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;  // the deadline, or a poll that cannot go on
    if (watched[0].revents != 0) {
      char chunk[4096];
      const ssize_t got = read(output.End(0), chunk, sizeof chunk);
      if (got > 0)
        answer.append(chunk, std::min(static_cast<size_t>(got), kChildOutputLimit - answer.size()));
      else if (got == 0 || errno != EINTR)
        output.Close(0);
    }
    if (watched[1].revents != 0) {
      const ssize_t put = write(input.End(1), bytes.data(), bytes.size());
      if (put > 0) bytes.remove_prefix(static_cast<size_t>(put));
      // A child that stops reading early has all it wants: its exit status says the rest.
      if (bytes.empty() || (put < 0 && errno != EINTR && errno != EAGAIN)) input.Close(1);
    }
  }
  return true;
}

// The child's exit code (-1 when a signal ended it), waited for until the deadline;
// none when the deadline came first.
std::optional<int> WaitForExit(pid_t child, ChildDeadline deadline) {
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (ended < 0 && errno != EINTR) return -1;
    const int left = TimeLeftMs(deadline);
    if (left == 0) return std::nullopt;
    poll(nullptr, 0, std::min<int>(left, kExitStep.count()));
  }
}

// The child leads a session and a process group of its own: the whole group goes, so
// that a tool which is a wrapper round the real one does not leave it behind.
void EndChild(pid_t child) {
  kill(-child, SIGKILL);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

ChildRun RunChild(const std::vector<std::string>& command, std::string_view input,
                  ChildDeadline deadline) {
  ChildRun run;
  PipeSignalIgnored quiet;
  Pipe toChild;
  Pipe fromChild;
  if (command.empty() || !toChild.Made() || !fromChild.Made()) return run;
  const pid_t child = Spawn(command, toChild, fromChild);
  if (child < 0) return run;
  toChild.Close(0);
  fromChild.Close(1);
  std::optional<int> exitCode;
  if (Exchange(toChild, fromChild, input, run.output, deadline))
    exitCode = WaitForExit(child, deadline);
  if (!exitCode) {
    EndChild(child);
    run.outcome = ChildRun::Outcome::TimedOut;
    return run;
  }
  run.outcome = ChildRun::Outcome::Exited;
  run.exitCode = *exitCode;
  return run;
}
