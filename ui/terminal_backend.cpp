#include "ui/terminal_backend.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "ui/cell_diff.h"
#include "ui/size_notice.h"
#include "ui/terminal_keys.h"
#include "ui/terminal_signals.h"

namespace {

// The frame clock: a few milliseconds coarse, and so cheap enough to read on
// every change to the screen.
int64_t CoarseNowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

TerminalBackend::TerminalBackend(int inputFd, int outputFd)
    : inputFd_(inputFd),
      outputFd_(outputFd),
      session_(inputFd, outputFd),
      painter_(session_.Colours(), session_.ColourPairLimit(), session_.Unicode()) {
  AddDescribedKeys(decoder_);
  FetchWindowSize();
}

TerminalBackend::~TerminalBackend() { End(); }

void TerminalBackend::End() {
  if (ended_) return;
  ended_ = true;
  session_.End();
  session_.Write(
      NormalScreenBytes(TheScreen(), columns_, rows_, session_.Colours(), session_.Unicode()));
}

bool TerminalBackend::TerminationCame() { return RecordedTermination() != 0; }

void TerminalBackend::EndRunOnTermination() {
  if (!TerminationCame()) return;
  TheScreen().cursorColumn = 1;
  TheScreen().cursorRow = kScreenRows;
  End();
  if (terminationHandler_ && !terminationHandler_(TerminationGraceLeftMs())) EndByTermination();
  std::exit(0);
}

void TerminalBackend::ActOnSignals() {
  EndRunOnTermination();
  ActOnWindowSignals();
}

void TerminalBackend::ActOnWindowSignals() {
  const PendingSignals signals = TakePendingSignals();
  // The run is about to end: neither stopped nor repainted meanwhile.
  if (signals.termination != 0) return;
  bool repaintWhole = signals.resized;
  if (signals.suspend) {
    session_.Suspend();
    StopForJobControl();
    session_.Resume();
    repaintWhole = true;
  } else if (signals.continued) {
    // Stopped by something else (SIGSTOP, SIGTTOU): a shell may have set the
    // terminal's modes and drawn on it meanwhile, so it is taken again whole.
    session_.Suspend();
    session_.Resume();
    repaintWhole = true;
  }
  if (repaintWhole) {
    FetchWindowSize();
    painter_.Forget();
    noticeShown_ = false;
    pacer_.WindowChanged(NowMs());
  }
}

void TerminalBackend::FetchWindowSize() {
  winsize size{};
  if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
  rows_ = LINES;
  columns_ = COLS;
  decoder_.SetWindowSize(columns_, rows_);
}

void TerminalBackend::Present(bool force) {
  ActOnWindowSignals();
  Paint(force);
  pacer_.Painted(NowMs());
}

void TerminalBackend::ScreenChanged() {
  ActOnWindowSignals();
  const int64_t now = CoarseNowMs();
  pacer_.Changed(now);
  if (pacer_.FrameDue(now)) {
    Paint(false);
    pacer_.Painted(now);
  }
}

void TerminalBackend::Paint(bool force) {
  if (!TooSmall()) {
    painter_.Paint(TheScreen(), force);
    return;
  }
  if (force || !noticeShown_) {
    PaintSizeNotice(columns_, rows_);
    noticeShown_ = true;
    painter_.Forget();  // the screen comes back whole
  }
}

int TerminalBackend::WaitForKey(int timeoutMs) {
  return ::WaitForKey(*this, decoder_, pacer_, timeoutMs);
}

void TerminalBackend::DropTypedKeys() {
  while (ReadWaitingInput(decoder_)) {
  }
  // A lone Esc or a sequence cut short waits for its time to be a key: it was typed
  // with the rest, so it goes with them.
  const int64_t decided = NowMs() + KeyDecoder::kSequenceTimeoutMs;
  while (decoder_.Next(decided) != kNoKey) {
  }
}

void TerminalBackend::SleepMs(int milliseconds) { Pause(*this, pacer_, milliseconds); }

bool TerminalBackend::ReadWaitingInput(KeyDecoder& decoder) {
  pollfd waiting{inputFd_, POLLIN, 0};
  if (poll(&waiting, 1, 0) <= 0) return false;
  char bytes[1024];
  const ssize_t count = read(inputFd_, bytes, sizeof bytes);
  if (count > 0) {
    const int64_t now = NowMs();
    decoder.Feed(std::string_view(bytes, static_cast<size_t>(count)), now);
    // Keys typed over the notice are swallowed, even if a resize follows at once.
    if (TooSmall())
      while (decoder.Next(now) != kNoKey) {
      }
    return true;
  }
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  // The terminal went away: the run ends as on a hang-up, at the wait's next turn.
  RecordHangUp();
  return false;
}

void TerminalBackend::Block(int timeoutMs, bool forKeys) {
  pollfd watched[2] = {{WakeFd(), POLLIN, 0}, {inputFd_, POLLIN, 0}};
  if (poll(watched, forKeys ? 2 : 1, timeoutMs) > 0 && watched[0].revents != 0) DrainWake();
}

int64_t TerminalBackend::NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
