#pragma once
// The display backend of a real terminal, on ncursesw. It sends only the cells
// that changed, by frames during long work and once before a real wait for a
// key; reads the terminal's bytes itself and decodes them (ui/key_decoder.h),
// with the keys of the terminal's own description first; asks for a window of
// at least 80 x 25 and shows the screen at its top-left; gives the terminal
// back on every way out, signals included, and for a stop by job control,
// taking it again and repainting when the program runs on.
//
// The program's main:
//   TerminalBackend terminal;                 // stdin and stdout, TERM from the environment
//   terminal.SetTerminationHandler(OnTerm);   // optional
//   UseBackend(terminal);
//   ... the run ...
//   terminal.End();                           // the last screen stays on the display
//
// Its parts: ui/terminal_session.h (start and restore), ui/terminal_signals.h,
// ui/size_notice.h, ui/terminal_paint.h with ui/cell_diff.h, and ui/key_wait.h.

#include <cstdint>

#include "ui/display_backend.h"
#include "ui/key_decoder.h"
#include "ui/key_wait.h"
#include "ui/terminal_paint.h"
#include "ui/terminal_session.h"

class TerminalBackend : public DisplayBackend, private KeyWaitPorts {
 public:
  // Takes over the terminal on these descriptors (ui/terminal_session.h).
  // Throws std::runtime_error, with one line saying what is missing, when
  // there is no usable terminal or it cannot be set up.
  explicit TerminalBackend(int inputFd = 0, int outputFd = 1);
  ~TerminalBackend() override;  // Ends, if End was not called

  void Present(bool force) override;
  // Presents once the oldest change not yet shown is a frame old: long work
  // shows about 60 frames a second and costs little more than its last frame.
  void ScreenChanged() override;
  // Keys already sent come without a paint between them; the screen is
  // painted once the wait would block.
  int WaitForKey(int timeoutMs) override;
  // Reads all the terminal has sent, and decides what is pending as if its time were up.
  void DropTypedKeys() override;
  int64_t NowMs() override;
  void SleepMs(int milliseconds) override;

  // Gives the terminal back (ui/terminal_session.h), then paints the last
  // screen on the terminal's normal screen with the cursor shown at the
  // screen's cursor place. Nothing is drawn after it.
  void End();

  // On SIGHUP, SIGTERM, SIGINT or SIGQUIT, or when the terminal goes away, the
  // run ends in EndRunOnTermination, which the next wait for a key or for time
  // calls: it gives the terminal back (as End, with the cursor on the last row,
  // where the shell's next line goes), calls this handler with the milliseconds
  // left of kTerminationGraceSeconds, and exits with code 0; when the handler
  // returns false (its work could not be done in that time), the program ends
  // by the signal instead. The handler must not use the screen. A program that
  // does not get that far, or a handler that does not return, within
  // kTerminationGraceSeconds of the signal is ended all the same
  // (ui/terminal_signals.h).
  void SetTerminationHandler(bool (*handler)(int graceLeftMs)) { terminationHandler_ = handler; }
  bool TerminationCame() override;
  void EndRunOnTermination() override;

 private:
  // What the waits of ui/key_wait.h need; their ActOnSignals also ends the run on a
  // termination.
  void ActOnSignals() override;
  bool ReadWaitingInput(KeyDecoder& decoder) override;
  void Block(int timeoutMs, bool forKeys) override;
  void PaintChanges() override { Paint(false); }
  bool SwallowingKeys() override { return TooSmall(); }

  // A stop, a continuation or a new size of the window; what every call acts on.
  void ActOnWindowSignals();
  void Paint(bool force);
  void FetchWindowSize();
  bool TooSmall() const { return rows_ < kScreenRows || columns_ < kScreenColumns; }

  int inputFd_;
  int outputFd_;
  TerminalSession session_;
  TerminalPainter painter_;
  KeyDecoder decoder_;
  FramePacer pacer_;
  int rows_ = 0;
  int columns_ = 0;
  bool noticeShown_ = false;  // the window-too-small notice is on the terminal
  bool ended_ = false;
  bool (*terminationHandler_)(int graceLeftMs) = nullptr;
};
