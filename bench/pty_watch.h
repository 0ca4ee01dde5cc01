#pragma once
// The terminal's side of an 80 x 25 pseudo-terminal, for the benchmarks: keeps what
// the program writes with the time each piece arrived, and types keys into it. The
// program is either this process (a backend on Terminal()) or one started on it.

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "bench/timed_runs.h"
#include "ui/cells.h"

inline constexpr std::chrono::milliseconds kQuiet{30};  // no byte for this long: all is out

class PtyWatch {
 public:
  // A pseudo-terminal for a backend in this process.
  PtyWatch() {
    winsize size = ScreenSize();
    if (openpty(&controller_, &terminal_, nullptr, nullptr, &size) != 0)
      throw std::runtime_error("cannot open a pseudo-terminal");
    reader_ = std::thread([this] { ReadLoop(); });
  }
  // The program started on a fresh pseudo-terminal in the folder, from now().
  PtyWatch(const char* program, const char* folder) : started_(Clock::now()) {
    winsize size = ScreenSize();
    child_ = forkpty(&controller_, nullptr, nullptr, &size);
    if (child_ < 0) throw std::runtime_error("cannot start a program on a pseudo-terminal");
    if (child_ == 0) {
      const std::string path = std::filesystem::absolute(program);
      if (chdir(folder) == 0) execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    reader_ = std::thread([this] { ReadLoop(); });
  }
  ~PtyWatch() {
    stopping_ = true;
    reader_.join();
    if (terminal_ >= 0) close(terminal_);
    close(controller_);
  }
  PtyWatch(const PtyWatch&) = delete;
  PtyWatch& operator=(const PtyWatch&) = delete;

  int Terminal() const { return terminal_; }
  pid_t Child() const { return child_; }
  Clock::time_point Started() const { return started_; }
  // Waits for the started program to end; returns its exit status.
  int WaitForExit() {
    int status = 0;
    waitpid(child_, &status, 0);
    return status;
  }

  // Returns the write calls it took.
  long Type(std::string_view bytes) {
    long calls = 0;
    while (!bytes.empty()) {  // a long paste goes in as the terminal takes it
      const ssize_t written = write(controller_, bytes.data(), bytes.size());
      ++calls;
      if (written <= 0) throw std::runtime_error("cannot type");
      bytes.remove_prefix(static_cast<size_t>(written));
    }
    return calls;
  }
  void Resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(controller_, TIOCSWINSZ, &size);
    kill(getpid(), SIGWINCH);  // as the terminal tells the program it belongs to
  }

  size_t Bytes() {
    std::lock_guard lock(mutex_);
    return output_.size();
  }
  std::string Output() {
    std::lock_guard lock(mutex_);
    return output_;
  }
  // Waits for output beyond the first `since` bytes, then for none to come for `quiet`.
  // Returns the bytes in all and when the last of them arrived.
  std::pair<size_t, Clock::time_point> WaitForOutput(size_t since,
                                                     std::chrono::microseconds quiet = kQuiet) {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [&] { return output_.size() > since; });
    while (!arrived_.wait_for(lock, quiet, [&] { return Clock::now() - LastArrival() >= quiet; })) {
    }
    return {output_.size(), LastArrival()};
  }
  // Waits up to 10 s for the text to be in the output, then for the output to stop.
  void WaitForText(std::string_view text) {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, std::chrono::seconds(10),
                           [&] { return output_.find(text) != std::string::npos; }))
      throw std::runtime_error("the terminal never showed \"" + std::string(text) + "\"");
    lock.unlock();
    WaitForOutput(0);
  }

  // The output in bursts: pieces no further apart than `gap`. Each is where its bytes
  // end in the output and when its last piece arrived.
  struct Burst {
    size_t end;
    Clock::time_point last;
  };
  std::vector<Burst> Bursts(size_t since, std::chrono::milliseconds gap) {
    std::lock_guard lock(mutex_);
    std::vector<Burst> bursts;
    for (const Burst& piece : pieces_) {
      if (piece.end <= since) continue;
      if (bursts.empty() || piece.last - bursts.back().last >= gap)
        bursts.push_back(piece);
      else
        bursts.back() = piece;
    }
    return bursts;
  }

 private:
  static winsize ScreenSize() {
    winsize size{};
    size.ws_col = kScreenColumns;
    size.ws_row = kScreenRows;
    return size;
  }
  Clock::time_point LastArrival() const { return pieces_.empty() ? started_ : pieces_.back().last; }

  void ReadLoop() {
    while (!stopping_) {
      pollfd readable{controller_, POLLIN, 0};
      if (poll(&readable, 1, 10) <= 0) continue;
      char bytes[65536];
      const ssize_t count = read(controller_, bytes, sizeof bytes);
      if (count <= 0) {  // the started program has closed the terminal
        if (child_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      const Clock::time_point now = Clock::now();
      std::lock_guard lock(mutex_);
      output_.append(bytes, static_cast<size_t>(count));
      pieces_.push_back({output_.size(), now});
      arrived_.notify_all();
    }
  }

  int controller_ = -1;
  int terminal_ = -1;
  pid_t child_ = 0;
  Clock::time_point started_ = Clock::now();
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string output_;
  std::vector<Burst> pieces_;
  std::thread reader_;
};
