#pragma once
// A program on the terminal backend in a child process, on a pseudo-terminal
// of its own, so a test can signal, stop and continue it and see what it leaves
// on the terminal. The child is forked before the test has any thread (the
// sanitizers' allocator is not safe to fork from a process with threads), so
// the terminal's output is read in the test's own thread, as it waits. Waits
// are guarded against hanging, not measures of speed.

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <string>
#include <string_view>

class TerminalChild {
 public:
  // Opens an 80 x 25 pseudo-terminal and forks; the child runs body with the
  // terminal's descriptor, then ends with code 0. The body tells the test it
  // has come as far as it should with Ready, and passes on what it got with Report.
  explicit TerminalChild(const std::function<void(TerminalChild&, int terminal)>& body);
  ~TerminalChild();  // kills a child still running
  TerminalChild(const TerminalChild&) = delete;
  TerminalChild& operator=(const TerminalChild&) = delete;

  // In the child.
  void Ready();
  void Report(char what);

  // In the test.
  void WaitUntilReady();
  char NextReport();
  void Signal(int signal);
  void Type(std::string_view bytes);
  // Waits until the child has stopped; returns the signal that stopped it.
  int WaitUntilStopped();
  // Waits until the child has ended; returns its wait status.
  int WaitUntilEnded();
  // Everything the terminal got since the last call (of either).
  std::string TakeOutput();
  // The terminal's output up to the end of the text, waiting for it; what
  // follows the text is kept for the next call.
  std::string OutputUntil(const std::string& text);
  termios Modes() const;
  void SetModes(const termios& modes);

 private:
  char ReadGuarded(int fd, const char* what);
  // All the terminal got until now, read up to a marker written behind it.
  std::string ReadToMarker();
  void Drain();
  int WaitFor(int options);

  int controller_ = -1;
  int terminal_ = -1;
  pid_t pid_ = -1;
  int ready_[2] = {-1, -1};
  int reports_[2] = {-1, -1};
  std::string output_;  // read, not yet taken
  std::string unread_;  // taken, beyond what OutputUntil gave
};
