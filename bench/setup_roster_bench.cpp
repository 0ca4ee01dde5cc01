// Measures the roster step of setup in its worst case (30 people with 20 picks each, all
// different, entered in descending team order: the sort writes a progress line before
// each of its ~360000 comparisons) on the in-memory screen alone and through the
// terminal backend on a real pseudo-terminal, in turns, and prints both times, their
// ratio, the bytes and bursts of output the terminal got during the step, and the sort's
// last count as the terminal's screen shows it beside the last comparison it made.
// Usage: setup_roster_bench

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/pty_watch.h"
#include "bench/terminal_screen.h"
#include "pool/pool_state.h"
#include "setup/roster.h"
#include "ui/headless_backend.h"
#include "ui/screen.h"
#include "ui/terminal_backend.h"

namespace {

constexpr int kRepeats = 15;
constexpr auto kBurstGap = std::chrono::milliseconds(5);  // bytes this far apart: a new frame
constexpr int kSortRow = 18;                              // where the sort writes its count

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
Run TimeRoster(PtyWatch* terminal) {
  const size_t beforeClear = terminal ? terminal->Bytes() : 0;
  ClearArea(1, 1, 80, 25, kPanelColours);
  Backend().Present(false);
  const size_t before = terminal ? terminal->WaitForOutput(beforeClear).first : 0;
  const Clock::time_point start = Clock::now();
  BuildRoster();
  Backend().Present(false);
  const double ms = MsBetween(start, Clock::now());
  if (!terminal) return {ms, 0, 0};
  const size_t after = terminal->WaitForOutput(before).first;
  return {ms, after - before, terminal->Bursts(before, kBurstGap).size()};
}

// The count the sort's progress line shows on the terminal's screen, or -1.
int SortCountShown(const std::string& output) {
  const std::vector<std::string> rows = ScreenAfter(output);
  std::smatch count;
  static const std::regex kSortLine("Sorting Hockey Players ([0-9]+)");
  return std::regex_search(rows[kSortRow - 1], count, kSortLine) ? std::stoi(count[1]) : -1;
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
  int countShown = -1;
  {
    PtyWatch pty;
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
    countShown = SortCountShown(pty.Output());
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
  // The sort's last pass ends on the comparison of the last two players.
  const int lastComparison = thePool.playerCount - 1;
  std::printf("    last count the terminal shows: %d; last comparison: %d  %s\n", countShown,
              lastComparison, countShown == lastComparison ? "(equal)" : "(DIFFERENT)");
  return 0;
}
