#pragma once
// A pseudo-terminal for running the terminal backend in a test: the backend
// gets the terminal side, the test types keys into the other side and reads
// back everything the backend wrote.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// Written behind a program's output, so a reader knows it has all of it: the
// terminal passes bytes on in order.
inline constexpr std::string_view kEndOfOutput = "<<end of output>>";

// Writes all the bytes to the descriptor; throws when it cannot.
void WriteAll(int fd, std::string_view bytes);

class PtyTerminal {
 public:
  PtyTerminal(int columns, int rows);
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // The descriptor the program under test uses as its terminal.
  int Terminal() const { return terminal_; }
  void Type(std::string_view bytes);
  // Blocks until what was typed can be read on the terminal side.
  void WaitUntilTypedArrives();
  // Changes the window size and tells this process, as the terminal would
  // tell the program it belongs to.
  void Resize(int columns, int rows);
  // Everything written to the terminal since the last call.
  std::string TakeOutput();

 private:
  void ReadLoop();

  int controller_ = -1;
  int terminal_ = -1;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string output_;
  std::thread reader_;
};
