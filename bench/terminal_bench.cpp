// Measures the terminal backend through a real pseudo-terminal and prints each
// result beside its reference, measured in the same run:
//   (a) 100000 writes to one row, frame-limited, against the in-memory screen
//       alone, and against presenting after every write;
//   (b) one highlight move in the main menu: bytes sent, key to last byte;
//   (c) start to first full paint, against a plain ncursesw program;
//   (d) a paste of 10000 Down keys in the main menu: time to settle, bytes;
//   (e) a storm of 20 resizes: time to settle, bytes, against one full paint.
// Usage: terminal_bench <backend_first_paint> <plain_curses_paint>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/main_menu.h"
#include "ui/headless_backend.h"
#include "ui/screen.h"
#include "ui/terminal_backend.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kWrites = 100000;
constexpr int kRepeats = 15;
constexpr int kMenuMoves = 200;
constexpr int kStarts = 20;
constexpr int kPastedKeys = 10000;
constexpr int kResizes = 20;
// As a window edge dragged by hand: signals closer than this would merge into one.
constexpr milliseconds kBetweenResizes{1};
constexpr milliseconds kQuiet{30};  // no byte for this long: the output is complete

double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

winsize ScreenSize() {
  winsize size{};
  size.ws_col = kScreenColumns;
  size.ws_row = kScreenRows;
  return size;
}

// The terminal's side of a pseudo-terminal: counts what the backend writes and
// notes when it arrives.
class PtyWatch {
 public:
  PtyWatch() {
    winsize size = ScreenSize();
    if (openpty(&controller_, &terminal_, nullptr, nullptr, &size) != 0)
      throw std::runtime_error("cannot open a pseudo-terminal");
    reader_ = std::thread([this] { ReadLoop(); });
  }
  ~PtyWatch() {
    stopping_ = true;
    reader_.join();
    close(terminal_);
    close(controller_);
  }
  int Terminal() const { return terminal_; }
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
    return bytes_;
  }
  // Waits for output beyond the first `since` bytes, then for it to stop.
  // Returns the bytes in all and when the last of them arrived.
  std::pair<size_t, Clock::time_point> WaitForOutput(size_t since) {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [&] { return bytes_ > since; });
    while (
        !arrived_.wait_for(lock, kQuiet, [&] { return Clock::now() - lastArrival_ >= kQuiet; })) {
    }
    return {bytes_, lastArrival_};
  }

 private:
  void ReadLoop() {
    while (!stopping_) {
      pollfd readable{controller_, POLLIN, 0};
      if (poll(&readable, 1, 10) <= 0) continue;
      char bytes[65536];
      const ssize_t count = read(controller_, bytes, sizeof bytes);
      if (count <= 0) continue;
      std::lock_guard lock(mutex_);
      bytes_ += static_cast<size_t>(count);
      lastArrival_ = Clock::now();
      arrived_.notify_all();
    }
  }

  int controller_ = -1;
  int terminal_ = -1;
  bool stopping_ = false;
  std::mutex mutex_;
  std::condition_variable arrived_;
  size_t bytes_ = 0;
  Clock::time_point lastArrival_ = Clock::now();
  std::thread reader_;
};

void WriteCounter(bool presentEachWrite) {
  for (int i = 0; i < kWrites; ++i) {
    WriteAt(10, 12, 14, 1, IntToText(i));
    if (presentEachWrite) Backend().Present(false);
  }
  Backend().Present(false);
}

struct Run {
  double ms;
  size_t bytes;
};

// One run of the writes on the installed backend, from a painted backdrop.
Run TimeWrites(PtyWatch* pty, bool presentEachWrite) {
  // The backdrop always changes the counter's cells back, so output follows;
  // it must all have arrived before the loop's own bytes are counted.
  const size_t beforeBackdrop = pty ? pty->Bytes() : 0;
  FillArea(1, 1, 80, 25, 15, 1, 177);
  Backend().Present(false);
  const size_t before = pty ? pty->WaitForOutput(beforeBackdrop).first : 0;
  const Clock::time_point start = Clock::now();
  WriteCounter(presentEachWrite);
  const double ms = MsBetween(start, Clock::now());
  return {ms, pty ? pty->WaitForOutput(before).first - before : 0};
}

void MeasureWrites(PtyWatch& pty, TerminalBackend& terminal) {
  HeadlessBackend headless;
  std::vector<double> memory;
  std::vector<double> framed;
  size_t framedBytes = 0;
  // Taken in turns, so that whatever else the machine does falls on both alike.
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    UseBackend(headless);
    memory.push_back(TimeWrites(nullptr, false).ms);
    UseBackend(terminal);
    const Run run = TimeWrites(&pty, false);
    framed.push_back(run.ms);
    framedBytes = run.bytes;
  }
  const Run everyWrite = TimeWrites(&pty, true);
  const double fastestMemory = *std::min_element(memory.begin(), memory.end());
  const double fastestFramed = *std::min_element(framed.begin(), framed.end());
  std::printf("(a) %d WriteAt to one row (median and fastest of %d runs, taken in turns)\n",
              kWrites, kRepeats);
  std::printf("    in-memory screen alone:        %8.2f ms  (fastest %.2f ms)\n", Median(memory),
              fastestMemory);
  std::printf(
      "    terminal, frame-limited:       %8.2f ms  (fastest %.2f ms)  ratio %.2f (fastest %.2f),"
      " target within 2; %zu bytes\n",
      Median(framed), fastestFramed, Median(framed) / Median(memory), fastestFramed / fastestMemory,
      framedBytes);
  std::printf("    terminal, present every write: %8.2f ms  ratio %.0f; %zu bytes\n", everyWrite.ms,
              everyWrite.ms / Median(memory), everyWrite.bytes);
}

// Runs the main menu (left on the screen when it returns) while the typist
// drives the terminal from another thread, given the byte count once the menu
// is painted; the typist ends the menu with Enter. Returns the choice.
int RunMainMenuWith(PtyWatch& pty, const std::function<void(size_t painted)>& typist) {
  FillArea(1, 1, 80, 25, 15, 1, 177);
  CursorOff();
  MenuRecord menu;
  BuildMainMenu(menu);
  const size_t before = pty.Bytes();
  std::thread typing([&] {
    typist(pty.WaitForOutput(before).first);
    pty.Type("\r");
  });
  int choice = 1;
  int code = 0;
  RunMenu(menu, 0, choice, code);
  typing.join();
  return choice;
}

void MeasureMenuMove(PtyWatch& pty) {
  std::vector<double> bytes;
  std::vector<double> latencies;
  RunMainMenuWith(pty, [&](size_t before) {
    for (int move = 0; move < kMenuMoves; ++move) {
      const Clock::time_point typed = Clock::now();
      pty.Type("\033[B");
      const auto [after, lastArrival] = pty.WaitForOutput(before);
      bytes.push_back(static_cast<double>(after - before));
      latencies.push_back(MsBetween(typed, lastArrival));
      before = after;
    }
  });
  std::printf("(b) one highlight move in the main menu (%d moves)\n", kMenuMoves);
  std::printf("    bytes to the terminal: median %.0f, most %.0f (target at most about 140)\n",
              Median(bytes), *std::max_element(bytes.begin(), bytes.end()));
  std::printf("    key to last byte:      median %.3f ms, most %.3f ms (target under 1 ms)\n",
              Median(latencies), *std::max_element(latencies.begin(), latencies.end()));
}

// The write system calls this process has made (the kernel's count).
long WriteCalls() {
  FILE* io = std::fopen("/proc/self/io", "r");
  if (io == nullptr) return -1;
  long count = -1;
  char line[128];
  while (std::fgets(line, sizeof line, io))
    if (std::sscanf(line, "syscw: %ld", &count) == 1) break;
  std::fclose(io);
  return count;
}

// The bytes the terminal gets for the whole screen as the menu leaves it.
size_t FullPaintBytes(PtyWatch& pty, TerminalBackend& terminal) {
  const size_t before = pty.Bytes();
  terminal.Present(true);
  return pty.WaitForOutput(before).first - before;
}

void MeasurePaste(PtyWatch& pty) {
  std::string paste;
  for (int key = 0; key < kPastedKeys; ++key) paste += "\033[B";
  double settleMs = 0;
  size_t bytes = 0;
  long backendWrites = 0;
  const int choice = RunMainMenuWith(pty, [&](size_t before) {
    const long writesBefore = WriteCalls();
    const Clock::time_point typed = Clock::now();
    const long typingWrites = pty.Type(paste);
    const auto [after, lastArrival] = pty.WaitForOutput(before);
    settleMs = MsBetween(typed, lastArrival);
    bytes = after - before;
    backendWrites = WriteCalls() - writesBefore - typingWrites;
  });
  std::printf("(d) a paste of %d Down keys in the main menu (%zu bytes typed)\n", kPastedKeys,
              paste.size());
  std::printf("    paste to last byte: %.2f ms; %zu bytes to the terminal in %ld writes%s\n",
              settleMs, bytes, backendWrites,
              choice == 1 + kPastedKeys % kMainMenuItemCount ? "" : "  (WRONG ITEM CHOSEN)");
}

void MeasureResizeStorm(PtyWatch& pty, TerminalBackend& terminal) {
  double settleMs = 0;
  size_t bytes = 0;
  RunMainMenuWith(pty, [&](size_t before) {
    const Clock::time_point started = Clock::now();
    for (int resize = 1; resize <= kResizes; ++resize) {
      resize % 2 == 1 ? pty.Resize(100, 30) : pty.Resize(kScreenColumns, kScreenRows);
      std::this_thread::sleep_for(kBetweenResizes);
    }
    const auto [after, lastArrival] = pty.WaitForOutput(before);
    settleMs = MsBetween(started, lastArrival);
    bytes = after - before;
  });
  const size_t fullPaint = FullPaintBytes(pty, terminal);
  std::printf("(e) a storm of %d resizes in the main menu, one every %lld ms\n", kResizes,
              static_cast<long long>(kBetweenResizes.count()));
  std::printf(
      "    first resize to last byte: %.2f ms; %zu bytes to the terminal, %.1f full paints of "
      "%zu\n",
      settleMs, bytes, static_cast<double>(bytes) / static_cast<double>(fullPaint), fullPaint);
}

int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Starts the program on a fresh 80 x 25 pseudo-terminal; returns the time from
// the start to its report of the first full paint.
double StartToFirstPaintMs(const char* program) {
  int report[2];
  if (pipe(report) != 0) throw std::runtime_error("cannot make a pipe");
  winsize size = ScreenSize();
  int controller = -1;
  const int64_t start = NowNs();
  const pid_t child = forkpty(&controller, nullptr, nullptr, &size);
  if (child == 0) {
    dup2(report[1], 3);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(report[1]);
  std::string reported;
  for (bool open = true; open;) {  // drain the terminal until the program ends
    char bytes[65536];
    const ssize_t count = read(controller, bytes, sizeof bytes);
    open = count > 0 || (count < 0 && errno == EINTR);
  }
  for (char bytes[64]; const ssize_t count = read(report[0], bytes, sizeof bytes);) {
    if (count < 0) break;
    reported.append(bytes, static_cast<size_t>(count));
  }
  close(report[0]);
  close(controller);
  int status = 0;
  waitpid(child, &status, 0);
  if (reported.empty()) throw std::runtime_error(std::string(program) + " reported no paint");
  return static_cast<double>(std::stoll(reported) - start) / 1e6;
}

void MeasureFirstPaint(const char* backendProgram, const char* plainProgram) {
  std::vector<double> backend;
  std::vector<double> plain;
  for (int start = 0; start < kStarts; ++start) {
    backend.push_back(StartToFirstPaintMs(backendProgram));
    plain.push_back(StartToFirstPaintMs(plainProgram));
  }
  std::printf("(c) start to first full paint (median of %d starts each)\n", kStarts);
  std::printf("    plain ncursesw program: %6.2f ms\n", Median(plain));
  std::printf("    terminal backend:       %6.2f ms  ratio %.2f (target within 2)\n",
              Median(backend), Median(backend) / Median(plain));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <backend_first_paint> <plain_curses_paint>\n", argv[0]);
    return 2;
  }
  setenv("TERM", "xterm-256color", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  std::printf("TERM=xterm-256color, LC_ALL=C.UTF-8, an 80 x 25 pseudo-terminal\n");
  {
    PtyWatch pty;
    TerminalBackend terminal(pty.Terminal(), pty.Terminal());
    MeasureWrites(pty, terminal);
    MeasureMenuMove(pty);
    MeasurePaste(pty);
    MeasureResizeStorm(pty, terminal);
    terminal.End();
  }
  MeasureFirstPaint(argv[1], argv[2]);
  return 0;
}
