// Measures the roster step of setup in its worst case (30 people with 20 picks each, all
// different, entered in descending team order: the sort writes a progress line before
// each of its ~360000 comparisons) on the in-memory screen alone and through the
// terminal backend on a real pseudo-terminal, in turns, and prints both times, their
// ratio, and the bytes and bursts of output the terminal got during the step.
// Usage: setup_roster_bench

#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "pool/pool_state.h"
#include "setup/roster.h"
#include "ui/headless_backend.h"
#include "ui/screen.h"
#include "ui/terminal_backend.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRepeats = 15;
constexpr auto kQuiet = std::chrono::milliseconds(30);    // no byte for this long: all is out
constexpr auto kBurstGap = std::chrono::milliseconds(5);  // bytes this far apart: a new frame

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The terminal's side of the pseudo-terminal: counts the bytes and the bursts they come in.
class OutputCounter {
 public:
  OutputCounter() {
    winsize size{};
    size.ws_col = kScreenColumns;
    size.ws_row = kScreenRows;
    if (openpty(&controller_, &terminal_, nullptr, nullptr, &size) != 0)
      throw std::runtime_error("cannot open a pseudo-terminal");
    reader_ = std::thread([this] { Read(); });
  }
  ~OutputCounter() {
    stopping_ = true;
    reader_.join();
    close(terminal_);
    close(controller_);
  }
  int Terminal() const { return terminal_; }
  size_t Bytes() const { return bytes_; }
  size_t Bursts() const { return bursts_; }
  void WaitUntilQuiet() const {
    while (Clock::now() - Clock::time_point(Clock::duration(lastArrival_.load())) < kQuiet)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

 private:
  void Read() {
    while (!stopping_) {
      pollfd readable{controller_, POLLIN, 0};
      if (poll(&readable, 1, 10) <= 0) continue;
      char bytes[65536];
      const ssize_t count = read(controller_, bytes, sizeof bytes);
      if (count <= 0) continue;
      const Clock::time_point now = Clock::now();
      if (now - Clock::time_point(Clock::duration(lastArrival_.load())) >= kBurstGap) ++bursts_;
      bytes_ += static_cast<size_t>(count);
      lastArrival_ = now.time_since_epoch().count();
    }
  }

  int controller_ = -1;
  int terminal_ = -1;
  std::atomic<bool> stopping_ = false;
  std::atomic<size_t> bytes_ = 0;
  std::atomic<size_t> bursts_ = 0;
  std::atomic<Clock::rep> lastArrival_ = Clock::now().time_since_epoch().count();
  std::thread reader_;
};

void TypeInLargestPool() {
  thePool.personCount = kMaxPersons;
  thePool.picksPerPerson = kMaxPicks;
  for (int i = 1; i <= kMaxPersons; ++i)
    for (int j = 1; j <= kMaxPicks; ++j) {
      const int pick = (i - 1) * kMaxPicks + j;
      thePool.persons[i].picks[j] = "Player " + std::to_string(pick);
      thePool.persons[i].pickTeams[j] =
          static_cast<int16_t>(kTeamCount - (pick - 1) / (kMaxPlayers / kTeamCount));
    }
}

struct Run {
  double ms;
  size_t bytes;
  size_t bursts;
};

// The roster step as setup runs it, from the panel as the people entry leaves it, up to
// the frame that shows its end.
Run TimeRoster(const OutputCounter* terminal) {
  ClearArea(1, 1, 80, 25, kPanelColours);
  Backend().Present(false);
  if (terminal) terminal->WaitUntilQuiet();
  const size_t bytesBefore = terminal ? terminal->Bytes() : 0;
  const size_t burstsBefore = terminal ? terminal->Bursts() : 0;
  const Clock::time_point start = Clock::now();
  BuildRoster();
  Backend().Present(false);
  const double ms = MsSince(start);
  if (!terminal) return {ms, 0, 0};
  terminal->WaitUntilQuiet();
  return {ms, terminal->Bytes() - bytesBefore, terminal->Bursts() - burstsBefore};
}

}  // namespace

int main() {
  setenv("TERM", "xterm-256color", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  TypeInLargestPool();
  std::vector<double> memory;
  std::vector<double> framed;
  std::vector<double> bytes;
  std::vector<double> bursts;
  {
    OutputCounter pty;
    TerminalBackend terminal(pty.Terminal(), pty.Terminal());
    HeadlessBackend headless;
    CursorOff();
    // Taken in turns, so that whatever else the machine does falls on both alike.
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
      UseBackend(headless);
      memory.push_back(TimeRoster(nullptr).ms);
      UseBackend(terminal);
      const Run run = TimeRoster(&pty);
      framed.push_back(run.ms);
      bytes.push_back(static_cast<double>(run.bytes));
      bursts.push_back(static_cast<double>(run.bursts));
    }
    terminal.End();
  }
  if (thePool.playerCount != kMaxPlayers) throw std::logic_error("the roster is not full");
  std::printf("Roster step of setup, 30 x 20 picks all different in descending team order\n");
  std::printf("(TERM=xterm-256color, an 80 x 25 pseudo-terminal; median of %d runs in turns)\n",
              kRepeats);
  std::printf("    in-memory screen alone: %8.2f ms (fastest %.2f ms)\n", Median(memory),
              *std::min_element(memory.begin(), memory.end()));
  std::printf(
      "    terminal:               %8.2f ms (fastest %.2f ms)  ratio %.2f (target at most 1.3)\n",
      Median(framed), *std::min_element(framed.begin(), framed.end()),
      Median(framed) / Median(memory));
  std::printf(
      "    output during the step: %.0f bytes (most %.0f; target at most 2048) in %.0f bursts\n",
      Median(bytes), *std::max_element(bytes.begin(), bytes.end()), Median(bursts));
  return 0;
}
