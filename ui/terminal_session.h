#pragma once
// The terminal taken over for a run, and given back. Every change the start
// makes, to the terminal or to the process, goes onto one undo list, which a
// start that fails part way and the end of the run both unwind, so the two
// ways out cannot drift apart; a stop for job control gives back the terminal's
// part of it and makes it again when the program runs on.
//
// What is taken over: raw bytes without echo, the alternate screen,
// keypad-transmit mode (so keys come as the terminal's description gives
// them), any-motion mouse reporting, and the handlers of ui/terminal_signals.h.

#include <termios.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "ui/undo_list.h"

struct screen;  // curses' SCREEN, kept out of this header with all of curses

class TerminalSession {
 public:
  // Sets the character type locale from the environment, so glyphs go out as
  // UTF-8 where the locale is UTF-8. Only one session can exist at a time.
  // Throws std::runtime_error, with one line that says what is missing, when
  // there is no usable terminal (ui/terminal_check.h) or it cannot be set up;
  // whatever was done by then is given back.
  TerminalSession(int inputFd, int outputFd);
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;
  ~TerminalSession() = default;  // gives everything back, if End was not called

  // Gives everything back: mouse reporting off, the keypad's normal mode, the
  // normal screen with the cursor shown, and the modes the shell had.
  void End() { undo_.Unwind(); }
  // Gives the terminal back as End does, keeping what the process set up.
  void Suspend();
  // Takes the terminal again after Suspend; the caller repaints it whole.
  void Resume();

  // Writes the bytes to the terminal, past curses; also after End.
  void Write(std::string_view bytes) const;

  bool Unicode() const { return unicode_; }
  int Colours() const { return colours_; }  // 0: the terminal shows no colours
  int ColourPairLimit() const { return pairLimit_; }

 private:
  // Sends on, then pushes the change that sends off, and on again after a stop.
  void SwitchOn(std::string on, std::string off);
  void UpdateEmergencyRestore();

  int outputFd_;
  termios shellModes_{};  // as the terminal was before the start
  bool unicode_ = false;
  int colours_ = 0;
  int pairLimit_ = 0;
  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
  screen* screen_ = nullptr;
  UndoList undo_;  // the last member, so it unwinds before the others go
};
