// Measures the terminal backend through a real pseudo-terminal and prints each
// result beside its reference, measured in the same run:
//   (a) 100000 writes to one row, frame-limited, against the in-memory screen
//       alone, and against presenting after every write;
//   (b) one highlight move in the main menu: bytes sent beside the fewest that can
//       show it, key to last byte;
//   (c) the program's start to its first full paint of the start-up screen, against
//       a plain ncursesw program painting that screen at once;
//   (d) a paste of 10000 Down keys in the main menu: time to settle, bytes, against
//       the same keys typed one at a time;
//   (e) a storm of 20 resizes: time to settle, bytes, against one full paint.
// Usage: terminal_bench <pucktally> <plain_curses_paint>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "app/framing_screens.h"
#include "app/main_menu.h"
#include "bench/pty_watch.h"
#include "text/cp437.h"
#include "ui/colours.h"
#include "ui/headless_backend.h"
#include "ui/screen.h"
#include "ui/terminal_backend.h"

namespace {

using std::chrono::milliseconds;

constexpr int kWrites = 100000;
constexpr int kRepeats = 15;
constexpr int kMenuMoves = 200;
constexpr int kStarts = 20;
constexpr int kPastedKeys = 10000;
constexpr int kResizes = 20;
constexpr int kTerminalColours = 256;  // xterm-256color
// As a window edge dragged by hand: signals closer than this would merge into one.
constexpr milliseconds kBetweenResizes{1};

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
  const int choice = RunMenu(menu, RemoveAfter::No, 1).choice;
  typing.join();
  return choice;
}

// The fewest bytes that bring a terminal from one screen to the next: for each changed
// row, one cursor move to its first changed cell, then every cell up to its last changed
// one (UTF-8), with one colour sequence (as from a reset) wherever the colour changes.
size_t FewestBytesBetween(const ScreenBuffer& from, const ScreenBuffer& to) {
  std::string bytes;
  std::string colour;
  for (int row = 1; row <= kScreenRows; ++row) {
    int first = 0;
    int last = 0;
    for (int column = 1; column <= kScreenColumns; ++column)
      if (!(from.At(column, row) == to.At(column, row))) {
        if (first == 0) first = column;
        last = column;
      }
    if (first == 0) continue;
    bytes += "\x1b[" + std::to_string(row) + ";" + std::to_string(first) + "H";
    for (int column = first; column <= last; ++column) {
      const Cell& cell = to.At(column, row);
      const std::string sgr = SgrSequence(
          cell.consoleColours ? kConsoleColour : MapAttribute(cell.attribute, kTerminalColours));
      if (sgr != colour) bytes += colour = sgr;
      AppendGlyph(bytes, cell.glyph, true);
    }
  }
  return bytes.size();
}

// The fewest bytes for each of the moves, worked out on the in-memory screen from the
// screens the same menu shows as the same keys come.
std::vector<double> FewestBytesForMoves(int moves) {
  HeadlessBackend headless;
  UseBackend(headless);
  FillArea(1, 1, 80, 25, 15, 1, 177);
  CursorOff();
  MenuRecord menu;
  BuildMainMenu(menu);
  for (int move = 0; move < moves; ++move) headless.AddKeys({kKeyDown});
  headless.AddKeys({kKeyEnter});
  headless.RecordScreens();
  RunMenu(menu, RemoveAfter::No, 1);
  const auto& screens = headless.ScreensAtKeys();
  std::vector<double> fewest;
  for (int move = 0; move < moves; ++move)
    fewest.push_back(
        static_cast<double>(FewestBytesBetween(screens[move].screen, screens[move + 1].screen)));
  return fewest;
}

void MeasureMenuMove(PtyWatch& pty, TerminalBackend& terminal) {
  const std::vector<double> fewest = FewestBytesForMoves(kMenuMoves);
  UseBackend(terminal);
  std::vector<double> bytes;
  std::vector<double> latencies;
  std::vector<double> ratios;
  RunMainMenuWith(pty, [&](size_t before) {
    for (int move = 0; move < kMenuMoves; ++move) {
      const Clock::time_point typed = Clock::now();
      pty.Type("\033[B");
      const auto [after, lastArrival] = pty.WaitForOutput(before);
      bytes.push_back(static_cast<double>(after - before));
      ratios.push_back(bytes.back() / fewest[static_cast<size_t>(move)]);
      latencies.push_back(MsBetween(typed, lastArrival));
      before = after;
    }
  });
  std::printf("(b) one highlight move in the main menu (%d moves)\n", kMenuMoves);
  std::printf(
      "    bytes to the terminal: median %.0f, most %.0f; fewest possible: median %.0f\n"
      "    ratio to the fewest:   median %.2f, most %.2f (target at most 1.5)\n",
      Median(bytes), *std::max_element(bytes.begin(), bytes.end()), Median(fewest), Median(ratios),
      *std::max_element(ratios.begin(), ratios.end()));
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

struct Typing {
  double settleMs;  // first byte typed to the last byte of the answer
  size_t bytes;
  long writes;
  bool endedRight;  // the highlight ended on the item the moves lead to
};

// The keys typed into the main menu at once or, with answerEach, each after the answer
// to the one before (an answer is complete once no byte has come for kAnswerQuiet).
Typing TypeDownKeys(PtyWatch& pty, int keys, bool answerEach) {
  constexpr std::string_view kDown = "\033[B";
  constexpr std::chrono::microseconds kAnswerQuiet{1000};
  std::string paste;
  for (int key = 0; key < keys; ++key) paste += kDown;
  Typing typing{};
  const int choice = RunMainMenuWith(pty, [&](size_t before) {
    const long writesBefore = WriteCalls();
    const Clock::time_point typed = Clock::now();
    long typingWrites = 0;
    size_t after = before;
    Clock::time_point lastArrival = typed;
    for (int key = 0; key < (answerEach ? keys : 1); ++key) {
      typingWrites += pty.Type(answerEach ? kDown : paste);
      std::tie(after, lastArrival) =
          pty.WaitForOutput(after, answerEach ? kAnswerQuiet : std::chrono::microseconds(kQuiet));
    }
    if (answerEach) std::tie(after, lastArrival) = pty.WaitForOutput(before);  // all is in
    typing.settleMs = MsBetween(typed, lastArrival);
    typing.bytes = after - before;
    typing.writes = WriteCalls() - writesBefore - typingWrites;
  });
  typing.endedRight = choice == 1 + keys % kMainMenuItemCount;
  return typing;
}

void MeasurePaste(PtyWatch& pty) {
  std::printf("(d) %d Down keys in the main menu (%d bytes typed)\n", kPastedKeys, kPastedKeys * 3);
  for (const bool answerEach : {false, true}) {
    const Typing typing = TypeDownKeys(pty, kPastedKeys, answerEach);
    std::printf("    %s %9.2f ms to the last byte; %8zu bytes to the terminal in %5ld writes%s\n",
                answerEach ? "one at a time:" : "pasted:       ", typing.settleMs, typing.bytes,
                typing.writes, typing.endedRight ? "" : "  (WRONG ITEM CHOSEN)");
  }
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

// Bytes further apart than this belong to different frames: the start-up screen pauses
// 20 ms between the steps of its growing frame.
constexpr milliseconds kFrameGap{10};

struct FirstPaint {
  double firstFrameMs;  // start to the last byte of the first frame
  double textMs;        // start to the last byte of the frame that holds the text
};

// Starts the program on a fresh 80 x 25 pseudo-terminal in an empty folder and times its
// frames from just before the start; then types the keys that end it.
FirstPaint StartProgram(const char* program, std::string_view text, std::string_view endKeys) {
  char folder[] = "/tmp/pucktally-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) throw std::runtime_error("cannot make a folder");
  PtyWatch watch(program, folder);
  watch.WaitForText(text);
  const std::vector<PtyWatch::Burst> frames = watch.Bursts(0, kFrameGap);
  const size_t textEnd = watch.Output().find(text) + text.size();
  const auto holding =
      std::find_if(frames.begin(), frames.end(),
                   [&](const PtyWatch::Burst& frame) { return frame.end >= textEnd; });
  watch.Type(endKeys);
  if (watch.WaitForExit() != 0) throw std::runtime_error(std::string(program) + " failed");
  [[maybe_unused]] const int removed = std::system(("rm -rf " + std::string(folder)).c_str());
  return {MsBetween(watch.Started(), frames.front().last),
          MsBetween(watch.Started(), holding->last)};
}

void MeasureFirstPaint(const char* pucktally, const char* plainProgram) {
  // Any key leaves the start-up screen, F9 quits, any key leaves the exit screen.
  constexpr std::string_view kStartAndQuit = "x\033[20~x";
  std::vector<double> plain;
  std::vector<double> firstFrame;
  std::vector<double> complete;
  for (int start = 0; start < kStarts; ++start) {
    plain.push_back(StartProgram(plainProgram, kReleaseDate, "x").textMs);
    const FirstPaint paint = StartProgram(pucktally, kReleaseDate, kStartAndQuit);
    firstFrame.push_back(paint.firstFrameMs);
    complete.push_back(paint.textMs);
  }
  std::printf("(c) start to the start-up screen on the terminal (median of %d starts each)\n",
              kStarts);
  std::printf("    plain ncursesw, the whole start-up screen at once: %6.2f ms\n", Median(plain));
  std::printf(
      "    pucktally, first full paint (cleared, the frame's first step): %6.2f ms"
      "  ratio %.2f (target within 1.2)\n",
      Median(firstFrame), Median(firstFrame) / Median(plain));
  std::printf(
      "    pucktally, the frame grown and the texts shown: %6.2f ms (after the pauses"
      " of its growing frame)\n",
      Median(complete));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <pucktally> <plain_curses_paint>\n", argv[0]);
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as it is measured
  setenv("TERM", "xterm-256color", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  std::printf("TERM=xterm-256color, LC_ALL=C.UTF-8, an 80 x 25 pseudo-terminal\n");
  {
    PtyWatch pty;
    TerminalBackend terminal(pty.Terminal(), pty.Terminal());
    MeasureWrites(pty, terminal);
    MeasureMenuMove(pty, terminal);
    MeasurePaste(pty);
    MeasureResizeStorm(pty, terminal);
    terminal.End();
  }
  MeasureFirstPaint(argv[1], argv[2]);
  return 0;
}
