#pragma once
// Runs a command of the system as a child process that can never hold the program up:
// it is given its standard input, its standard output is read back, and at the
// deadline it is ended by its process id, whatever it was waiting for.
//
// The child runs in a session of its own (so it has no terminal to ask anything on),
// with the C locale (its answers are read as text), standard error to /dev/null (the
// terminal is the program's screen), no file of the program open but its pipes, and
// the PRINTER and LPDEST variables taken away (a command is told what it acts on).

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

using ChildDeadline = std::chrono::steady_clock::time_point;

struct ChildRun {
  enum class Outcome {
    Exited,      // the command ran and ended by itself: see exitCode
    NotStarted,  // no such command on PATH, or it could not be started
    TimedOut,    // the deadline came first; the command was ended
  };
  Outcome outcome = Outcome::NotStarted;
  int exitCode = -1;   // with Exited; -1 when a signal ended it
  std::string output;  // its standard output (the first kChildOutputLimit bytes)
};

// Enough for any answer the program reads; more is read and dropped.
constexpr size_t kChildOutputLimit = 64 * 1024;

// Runs command[0] (looked up on PATH) with the arguments that follow, with the input
// on its standard input, then end of file.
ChildRun RunChild(const std::vector<std::string>& command, std::string_view input,
                  ChildDeadline deadline);
