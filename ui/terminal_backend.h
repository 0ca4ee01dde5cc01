#pragma once
// The display backend of a real terminal, on ncursesw. It sends only the cells
// that changed, by frames during long work and always before a wait for a key;
// reads the terminal's bytes itself and decodes them (ui/key_decoder.h); asks
// for a window of at least 80 x 25 and shows the screen at its top-left; and
// gives the terminal back on every way out, signals included.
//
// The program's main:
//   TerminalBackend terminal;                 // stdin and stdout, TERM from the environment
//   terminal.SetTerminationHandler(OnTerm);   // optional
//   UseBackend(terminal);
//   ... the run ...
//   terminal.End();                           // the last screen stays on the display

#include <cstdint>
#include <cstdio>

#include "ui/cells.h"
#include "ui/colours.h"
#include "ui/display_backend.h"
#include "ui/key_decoder.h"

struct screen;  // curses' SCREEN, kept out of this header with all of curses

class TerminalBackend : public DisplayBackend {
 public:
  // Takes over the terminal on these descriptors: raw bytes without echo,
  // mouse reporting, and handlers for termination, resizing and crashes. Sets
  // the character type locale from the environment, so glyphs go out as
  // UTF-8 where the locale is UTF-8 and as ASCII stand-ins elsewhere. Only
  // one can exist at a time. Throws std::runtime_error when the terminal
  // cannot be set up (an unknown TERM, say).
  explicit TerminalBackend(int inputFd = 0, int outputFd = 1);
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;
  ~TerminalBackend() override;  // Ends, if End was not called

  void Present(bool force) override;
  // Presents once the oldest change not yet shown is kFrameMs old: long work
  // shows about 60 frames a second and costs little more than its last frame,
  // while a short burst of drawing before a wait goes out once, as one frame.
  void ScreenChanged() override;
  int WaitForKey(int timeoutMs) override;
  int64_t NowMs() override;
  void SleepMs(int milliseconds) override;

  // Gives the terminal back: mouse reporting off, modes restored, and the
  // last screen painted on the terminal's normal screen with the cursor shown
  // at the screen's cursor place. Nothing is drawn after it.
  void End();

  // On SIGHUP, SIGTERM, SIGINT or SIGQUIT the backend, at the next call the
  // program makes to it, gives the terminal back (as End), calls this handler
  // and exits with code 0. The handler must not use the screen.
  void SetTerminationHandler(void (*handler)()) { terminationHandler_ = handler; }

  static constexpr int kFrameMs = 16;  // about 60 frames a second

 private:
  void ActOnSignals();
  void Paint(bool force);
  void PaintNotice();
  void PutCellOnTerminal(int column, int row, const Cell& cell);
  void ShowCursor(const ScreenBuffer& screen);
  void SetCursorVisibility(int visibility);  // as curs_set: 0 hidden, 1 normal, 2 very visible
  short PairFor(const TerminalColour& colour);
  void FetchWindowSize();
  bool TooSmall() const { return rows_ < kScreenRows || columns_ < kScreenColumns; }
  void ReadInput();
  void PaintOnNormalScreen() const;

  int inputFd_;
  int outputFd_;
  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
  screen* screen_ = nullptr;
  bool unicode_ = false;
  int colours_ = 0;  // 0: the terminal shows no colours
  ColourPairs pairs_{0};
  KeyDecoder decoder_;
  int rows_ = 0;
  int columns_ = 0;
  ScreenBuffer shown_;         // what the terminal shows, when shownValid_
  bool shownValid_ = false;    // false: the next paint sends every cell
  bool noticeShown_ = false;   // the window-too-small notice is on the terminal
  int cursorVisibility_ = -1;  // -1 until first set
  // When the first change not yet painted was made; -1 when all is painted.
  int64_t unpaintedSinceMs_ = -1;
  bool ended_ = false;
  void (*terminationHandler_)() = nullptr;
};
