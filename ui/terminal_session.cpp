#include "ui/terminal_session.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/key_decoder.h"
#include "ui/terminal_check.h"
#include "ui/terminal_signals.h"

namespace {

// Any-motion mouse reporting in the SGR encoding, which the decoder reads.
constexpr const char* kMouseOn = "\033[?1003h\033[?1006h";
constexpr const char* kMouseOff = "\033[?1006l\033[?1003l";

bool sessionActive = false;

// A terminfo string, or nothing where the terminal has none.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

int DuplicateDescriptor(int fd) { return fcntl(fd, F_DUPFD_CLOEXEC, 0); }

}  // namespace

TerminalSession::TerminalSession(int inputFd, int outputFd) : outputFd_(outputFd) {
  RequireUsableTerminal(inputFd, outputFd);
  if (sessionActive) throw std::runtime_error("only one terminal backend can run at a time");
  sessionActive = true;
  undo_.Push([] { sessionActive = false; });

  std::setlocale(LC_CTYPE, "");
  unicode_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  tcgetattr(outputFd_, &shellModes_);
  // Installed before curses starts, so curses leaves these signals to the backend.
  InstallTerminalSignals();
  undo_.Push(RemoveTerminalSignals);

  input_ = fdopen(DuplicateDescriptor(inputFd), "r");
  output_ = fdopen(DuplicateDescriptor(outputFd), "w");
  undo_.Push([this] {
    if (input_) fclose(input_);
    if (output_) fclose(output_);
  });
  screen_ = input_ && output_ ? newterm(nullptr, output_, input_) : nullptr;
  if (screen_ == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal of type \"") +
                             (term ? term : "") + "\"");
  }
  undo_.Push([this] { delscreen(screen_); });
  set_term(screen_);
  // endwin leaves the alternate screen, shows the cursor and restores the
  // shell's modes; the next update after it takes the terminal again.
  undo_.Push([] { endwin(); }, [] { doupdate(); },
             Capability("rmcup") + "\033[0m" + Capability("cnorm"));

  // Raw bytes, read by the backend itself: curses never reads the keyboard,
  // nor polls it for typeahead on every update.
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  meta(stdscr, TRUE);
  typeahead(-1);
  set_escdelay(KeyDecoder::kEscTimeoutMs);
  if (has_colors()) {
    start_color();
    use_default_colors();
    colours_ = COLORS;
    pairLimit_ = std::min(COLOR_PAIRS, 256);
  }
  doupdate();  // sends what curses has queued, so the bytes below come after it
  SwitchOn(Capability("smkx"), Capability("rmkx"));
  SwitchOn(kMouseOn, kMouseOff);
  UpdateEmergencyRestore();
}

void TerminalSession::SwitchOn(std::string on, std::string off) {
  if (on.empty()) return;
  Write(on);
  undo_.Push([this, off] { Write(off); }, [this, on] { Write(on); }, off);
}

void TerminalSession::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = write(outputFd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal is gone: nothing more to do
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

void TerminalSession::Suspend() {
  undo_.Suspend();
  UpdateEmergencyRestore();
}

void TerminalSession::Resume() {
  undo_.Resume();
  UpdateEmergencyRestore();
}

void TerminalSession::UpdateEmergencyRestore() {
  SetEmergencyRestore(outputFd_, undo_.EmergencyBytes(), shellModes_);
}
