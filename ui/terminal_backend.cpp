#include "ui/terminal_backend.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/cp437.h"

namespace {

// Any-motion mouse reporting in the SGR encoding, which the decoder reads.
constexpr std::string_view kMouseOn = "\033[?1003h\033[?1006h";
constexpr std::string_view kMouseOff = "\033[?1006l\033[?1003l";

constexpr int kTerminationSignals[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Shared with the signal handlers, which only record and wake.
volatile sig_atomic_t gTerminationSignal = 0;
volatile sig_atomic_t gResized = 0;
int gWakePipe[2] = {-1, -1};  // a handler writes a byte, so poll wakes at once
bool gActive = false;
struct sigaction gPreviousActions[NSIG];

// What a crash handler needs to give the terminal back without curses.
int gCrashFd = -1;
bool gHaveSavedModes = false;
termios gSavedModes;
char gCrashBytes[256];
size_t gCrashBytesLength = 0;

void Wake() {
  const int savedErrno = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(gWakePipe[1], &byte, 1);
  errno = savedErrno;
}

void OnTerminationSignal(int signal) {
  gTerminationSignal = signal;
  Wake();
}

void OnResizeSignal(int) {
  gResized = 1;
  Wake();
}

void OnCrashSignal(int signal, siginfo_t* info, void*) {
  if (gCrashFd >= 0) {
    [[maybe_unused]] const ssize_t written = write(gCrashFd, gCrashBytes, gCrashBytesLength);
    if (gHaveSavedModes) tcsetattr(gCrashFd, TCSANOW, &gSavedModes);
  }
  // Hand the signal on to whoever had it before (the default action, or a
  // sanitizer's report). A fault recurs on return; a signal that was sent is
  // sent again, to be delivered once this handler returns.
  sigaction(signal, &gPreviousActions[signal], nullptr);
  if (info == nullptr || info->si_code <= 0) raise(signal);
}

void Install(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, &gPreviousActions[signal]);
}

void InstallCrashHandler(int signal) {
  struct sigaction action {};
  action.sa_sigaction = OnCrashSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO;
  sigaction(signal, &action, &gPreviousActions[signal]);
}

// Installed before curses starts, so curses leaves these signals to us.
void InstallSignalHandlers() {
  for (int signal : kTerminationSignals) Install(signal, OnTerminationSignal);
  Install(SIGWINCH, OnResizeSignal);
  for (int signal : kCrashSignals) InstallCrashHandler(signal);
}

void RestoreSignalHandlers() {
  for (int signal : kTerminationSignals) sigaction(signal, &gPreviousActions[signal], nullptr);
  sigaction(SIGWINCH, &gPreviousActions[SIGWINCH], nullptr);
  for (int signal : kCrashSignals) sigaction(signal, &gPreviousActions[signal], nullptr);
}

void DrainWakePipe() {
  char bytes[64];
  while (read(gWakePipe[0], bytes, sizeof bytes) > 0) {
  }
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal is gone: nothing more to do
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// A terminfo string, or nothing where the terminal has none.
std::string_view Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

void PrepareCrashBytes(int outputFd) {
  std::string bytes(kMouseOff);
  bytes += Capability("rmcup");
  bytes += "\033[0m";
  bytes += Capability("cnorm");
  gCrashBytesLength = std::min(bytes.size(), sizeof gCrashBytes);
  std::memcpy(gCrashBytes, bytes.data(), gCrashBytesLength);
  gCrashFd = outputFd;
}

// The text broken at blanks into lines of at most width characters.
std::vector<std::string> WrapWords(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    while (static_cast<int>(line.size()) > width) {
      lines.push_back(line.substr(0, width));
      line.erase(0, width);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The frame clock: a few milliseconds coarse, and so cheap enough to read on
// every change to the screen.
int64_t CoarseNowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int DuplicateDescriptor(int fd) { return fcntl(fd, F_DUPFD_CLOEXEC, 0); }

}  // namespace

TerminalBackend::TerminalBackend(int inputFd, int outputFd)
    : inputFd_(inputFd), outputFd_(outputFd) {
  if (gActive) throw std::runtime_error("only one terminal backend can run at a time");
  std::setlocale(LC_CTYPE, "");
  unicode_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  if (pipe2(gWakePipe, O_NONBLOCK | O_CLOEXEC) != 0)
    throw std::runtime_error("cannot make the signal pipe");
  gTerminationSignal = 0;
  gResized = 0;
  gHaveSavedModes = tcgetattr(outputFd_, &gSavedModes) == 0;
  InstallSignalHandlers();

  input_ = fdopen(DuplicateDescriptor(inputFd_), "r");
  output_ = fdopen(DuplicateDescriptor(outputFd_), "w");
  screen_ = input_ && output_ ? newterm(nullptr, output_, input_) : nullptr;
  if (screen_ == nullptr) {
    if (input_) fclose(input_);
    if (output_) fclose(output_);
    RestoreSignalHandlers();
    close(gWakePipe[0]);
    close(gWakePipe[1]);
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal of type \"") +
                             (term ? term : "") + "\"");
  }
  gActive = true;
  set_term(screen_);
  // Raw bytes, read by the backend itself: curses never reads the keyboard.
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  meta(stdscr, TRUE);
  set_escdelay(KeyDecoder::kEscTimeoutMs);
  if (has_colors()) {
    start_color();
    use_default_colors();
    colours_ = COLORS;
    pairs_ = ColourPairs(std::min(COLOR_PAIRS, 256));
  }
  FetchWindowSize();
  PrepareCrashBytes(outputFd_);
  doupdate();  // sends what curses has queued, so the bytes below come after it
  WriteAll(outputFd_, kMouseOn);
}

TerminalBackend::~TerminalBackend() { End(); }

void TerminalBackend::End() {
  if (ended_) return;
  ended_ = true;
  endwin();  // flushes, leaves the alternate screen and restores the modes
  PaintOnNormalScreen();
  delscreen(screen_);
  screen_ = nullptr;
  fclose(input_);
  fclose(output_);
  RestoreSignalHandlers();
  gCrashFd = -1;
  close(gWakePipe[0]);
  close(gWakePipe[1]);
  gActive = false;
}

void TerminalBackend::PaintOnNormalScreen() const {
  const ScreenBuffer& screen = TheScreen();
  const int rows = std::min(kScreenRows, rows_);
  const int columns = std::min(kScreenColumns, columns_);
  std::string bytes(kMouseOff);
  bytes += "\033[0m\033[H\033[2J";
  for (int row = 1; row <= rows; ++row) {
    bytes += "\033[" + std::to_string(row) + ";1H";
    std::string sgr;
    for (int column = 1; column <= columns; ++column) {
      const Cell& cell = screen.At(column, row);
      std::string cellSgr = SgrSequence(
          cell.consoleColours ? kConsoleColour : MapAttribute(cell.attribute, colours_));
      if (cellSgr != sgr) bytes += sgr = std::move(cellSgr);
      AppendGlyph(bytes, cell.glyph, unicode_);
    }
  }
  bytes += "\033[0m\033[" + std::to_string(std::min(screen.cursorRow, rows)) + ";" +
           std::to_string(std::min(screen.cursorColumn, columns)) + "H\033[?25h";
  WriteAll(outputFd_, bytes);
}

void TerminalBackend::ActOnSignals() {
  if (gTerminationSignal != 0) {
    End();
    if (terminationHandler_) terminationHandler_();
    std::exit(0);
  }
  if (gResized != 0) {
    gResized = 0;
    FetchWindowSize();
    shownValid_ = false;
    noticeShown_ = false;
  }
}

void TerminalBackend::FetchWindowSize() {
  winsize size{};
  if (ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
  rows_ = LINES;
  columns_ = COLS;
}

void TerminalBackend::Present(bool force) {
  ActOnSignals();
  Paint(force);
}

void TerminalBackend::ScreenChanged() {
  ActOnSignals();
  const int64_t now = CoarseNowMs();
  if (unpaintedSinceMs_ < 0)
    unpaintedSinceMs_ = now;
  else if (now - unpaintedSinceMs_ >= kFrameMs)
    Paint(false);
}

void TerminalBackend::Paint(bool force) {
  if (TooSmall()) {
    if (force || !noticeShown_) PaintNotice();
    unpaintedSinceMs_ = -1;
    return;
  }
  const ScreenBuffer& screen = TheScreen();
  const bool everyCell = force || !shownValid_;
  if (everyCell) werase(stdscr);
  bool changed = everyCell;
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = screen.At(column, row);
      if (!everyCell && cell == shown_.At(column, row)) continue;
      PutCellOnTerminal(column, row, cell);
      changed = true;
    }
  changed = changed || screen.cursorColumn != shown_.cursorColumn ||
            screen.cursorRow != shown_.cursorRow || screen.cursorShape != shown_.cursorShape;
  if (changed) {
    ShowCursor(screen);
    if (everyCell) clearok(curscr, TRUE);
    wnoutrefresh(stdscr);
    doupdate();
    shown_ = screen;
    shownValid_ = true;
  }
  unpaintedSinceMs_ = -1;
}

void TerminalBackend::PaintNotice() {
  const std::string notice = "Pucktally needs a window of at least " +
                             std::to_string(kScreenColumns) + " x " + std::to_string(kScreenRows) +
                             "; this one is " + std::to_string(columns_) + " x " +
                             std::to_string(rows_) + ". Please enlarge it.";
  werase(stdscr);
  const std::vector<std::string> lines = WrapWords(notice, std::max(columns_, 1));
  for (int row = 0; row < rows_ && row < static_cast<int>(lines.size()); ++row)
    mvwaddnstr(stdscr, row, 0, lines[row].c_str(), columns_);
  SetCursorVisibility(0);
  clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
  noticeShown_ = true;
  shownValid_ = false;  // the screen comes back whole
}

void TerminalBackend::PutCellOnTerminal(int column, int row, const Cell& cell) {
  const TerminalColour colour =
      cell.consoleColours ? kConsoleColour : MapAttribute(cell.attribute, colours_);
  attr_t attributes = A_NORMAL;
  if (colour.bold) attributes |= A_BOLD;
  if (colour.blink) attributes |= A_BLINK;
  const wchar_t text[2] = {unicode_ ? static_cast<wchar_t>(Cp437ToUnicode(cell.glyph))
                                    : static_cast<wchar_t>(Cp437ToAscii(cell.glyph)),
                           L'\0'};
  cchar_t character;
  setcchar(&character, text, attributes, PairFor(colour), nullptr);
  mvwadd_wchnstr(stdscr, row - 1, column - 1, &character, 1);
}

short TerminalBackend::PairFor(const TerminalColour& colour) {
  if (colour.foreground < 0 || colour.background < 0) return 0;
  const ColourPairs::Choice choice = pairs_.PairFor(colour.foreground, colour.background);
  if (choice.isNew)
    init_pair(static_cast<short>(choice.pair), static_cast<short>(colour.foreground),
              static_cast<short>(colour.background));
  return static_cast<short>(choice.pair);
}

void TerminalBackend::ShowCursor(const ScreenBuffer& screen) {
  SetCursorVisibility(screen.cursorShape == CursorShape::Hidden      ? 0
                      : screen.cursorShape == CursorShape::Underline ? 1
                                                                     : 2);
  wmove(stdscr, screen.cursorRow - 1, screen.cursorColumn - 1);
}

void TerminalBackend::SetCursorVisibility(int visibility) {
  if (visibility == cursorVisibility_) return;
  // A terminal without a very visible cursor gets the normal one.
  if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
  // A hidden cursor may stay wherever the last cell sent left it.
  leaveok(stdscr, visibility == 0);
  cursorVisibility_ = visibility;
}

int TerminalBackend::WaitForKey(int timeoutMs) {
  Present(false);
  const int64_t deadline = timeoutMs < 0 ? -1 : NowMs() + timeoutMs;
  for (;;) {
    const int64_t now = NowMs();
    const int key = decoder_.Next(now);
    if (key != kNoKey) {
      if (TooSmall()) continue;  // keys pressed over the notice are swallowed
      return key;
    }
    if (deadline >= 0 && now >= deadline) return kNoKey;
    int waitMs = decoder_.MsUntilDecision(now);
    if (deadline >= 0) {
      const int leftMs = static_cast<int>(deadline - now);
      waitMs = waitMs < 0 ? leftMs : std::min(waitMs, leftMs);
    }
    pollfd watched[2] = {{inputFd_, POLLIN, 0}, {gWakePipe[0], POLLIN, 0}};
    if (poll(watched, 2, waitMs) < 0) continue;  // a signal: the pipe tells which
    if (watched[0].revents != 0) ReadInput();
    if (watched[1].revents != 0) {
      DrainWakePipe();
      Present(false);  // a resize redraws at once
    }
  }
}

void TerminalBackend::ReadInput() {
  char bytes[256];
  const ssize_t count = read(inputFd_, bytes, sizeof bytes);
  if (count > 0) {
    const int64_t now = NowMs();
    decoder_.Feed(std::string_view(bytes, static_cast<size_t>(count)), now);
    // Keys typed over the notice are swallowed, even if a resize follows at once.
    if (TooSmall())
      while (decoder_.Next(now) != kNoKey) {
      }
    return;
  }
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // The terminal went away: end the run as a hang-up would.
  gTerminationSignal = SIGHUP;
  ActOnSignals();
}

int64_t TerminalBackend::NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void TerminalBackend::SleepMs(int milliseconds) {
  Present(false);
  const int64_t deadline = NowMs() + milliseconds;
  for (int64_t now = NowMs(); now < deadline; now = NowMs()) {
    pollfd watched = {gWakePipe[0], POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(deadline - now)) > 0) {
      DrainWakePipe();
      Present(false);
    }
  }
}
