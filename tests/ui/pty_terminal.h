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
