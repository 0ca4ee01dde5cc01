/*
 * Checks the process's descriptors, then that both ends are terminals, then loads the terminfo
 * entry to look for cursor placement. The first failure throws, so setupterm only runs on an
 * outputFd that is a terminal.
 */
#include "ui/terminal_check.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kStandardNames[] = {"standard input", "standard output", "standard error"};

std::string TerminalType() {
  const char* type = std::getenv("TERM");
  return std::string("\"") + (type ? type : "") + "\"";
}

}  // namespace

void RequireUsableTerminal(int inputFd, int outputFd) {
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF)
      throw std::runtime_error(std::string(kStandardNames[fd]) + " is closed");
  if (!isatty(inputFd)) throw std::runtime_error("standard input is not a terminal");
  if (!isatty(outputFd)) throw std::runtime_error("standard output is not a terminal");

  int found = 0;
  // With found passed, setupterm reports failure here; given null it would print a message and
  // exit the process.
  if (setupterm(nullptr, outputFd, &found) != OK || found != 1)
    throw std::runtime_error("cannot use the terminal of type " + TerminalType());
  const char* placeCursor = tigetstr("cup");
  const bool canPlaceCursor =
      placeCursor != nullptr && placeCursor != reinterpret_cast<const char*>(-1);
  // The result is taken beforehand, because placeCursor may point into the description freed here.
  del_curterm(cur_term);
  if (!canPlaceCursor)
    throw std::runtime_error("the terminal of type " + TerminalType() + " cannot place the cursor");
}
