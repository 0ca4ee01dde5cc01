#pragma once
// The signals of a run on the terminal. Most handlers only record what came and
// wake the wait (WakeFd); the backend acts on it (TakePendingSignals): on a change
// of the window at its next call, on a termination at its next wait. Where that
// cannot be waited for, the handler gives the terminal back itself, by writes
// alone, with the bytes SetEmergencyRestore gave:
// - a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) and every other signal
//   whose default action ends the program (SIGPIPE, SIGUSR1, SIGALRM, SIGXCPU,
//   the real-time signals and the rest): the terminal is given back, then the
//   signal goes on to whatever had it before, which ends the program as it
//   would have. One the program was started with ignored stays ignored.
// - a termination signal (SIGHUP, SIGTERM, SIGINT, SIGQUIT) that the backend
//   has not acted on within kTerminationGraceSeconds, because a call that
//   blocks keeps the program from reaching it: the terminal is given back and
//   the signal's default action ends the program.

#include <termios.h>

#include <string_view>

// Long enough for a hang-up save that first waits its turn for the pool files.
constexpr unsigned kTerminationGraceSeconds = 5;

struct PendingSignals {
  int termination = 0;     // SIGHUP, SIGTERM, SIGINT or SIGQUIT; 0: none came
  bool resized = false;    // SIGWINCH
  bool suspend = false;    // SIGTSTP: give the terminal back, then stop
  bool continued = false;  // SIGCONT: the program runs on after a stop
};

// Makes the wake pipe and installs the handlers. Throws std::runtime_error
// when the pipe cannot be made.
void InstallTerminalSignals();
// Puts back the handlers there were before and closes the pipe. Once a termination has
// come, the four termination signals keep a handler that only notes them, so that what the
// program does on the first (a hang-up save) is not ended by the next; the program then
// ends by the first one's rule, or by the alarm of its grace period.
void RemoveTerminalSignals();

// What a handler writes to the terminal on fd to give it back, before it sets
// the terminal's modes to shellModes. Up to 512 bytes are kept.
void SetEmergencyRestore(int fd, std::string_view bytes, const termios& shellModes);

// Readable once a handler has run; DrainWake empties it.
int WakeFd();
void DrainWake();

// What came since the last call. A termination stays pending once it came.
PendingSignals TakePendingSignals();
// The termination signal that came, without taking anything; 0 while none came.
int RecordedTermination();
// Records a hang-up as if SIGHUP had come: the terminal went away.
void RecordHangUp();
// What is left of the grace period of the termination that came, in milliseconds; 0 once
// it is over or when none came.
int TerminationGraceLeftMs();
// Ends the program by the termination that came, with its signal's default action.
[[noreturn]] void EndByTermination();
// Stops the program as SIGTSTP would have; returns once it runs on.
void StopForJobControl();
