#pragma once
// Turns the bytes a terminal sends into the toolkit's key codes (ui/keys.h).
// Pure: the caller reads the bytes and tells the time, so it runs in tests as is.
//
// Every key the terminal sends is one key code: printable ASCII as itself; CR and
// LF as Enter; BS and DEL as Backspace; the other control characters as their
// ASCII code, but Ctrl-Z, which is ignored; the key sequences the terminal's own
// description gives (AddSequence), looked for first; then the cursor, editing and
// F1 to F10 keys of xterm-compatible terminals, tmux, screen, rxvt and the Linux
// console (CSI and SS3 forms), and the keypad's digits and signs in application
// mode as the characters they show. Any other key is kKeyOther, once: a character
// beyond ASCII (a UTF-8 character of several bytes, or a byte that begins none),
// Esc followed at once by a whole key, that is a character, a lone Esc or a key's
// sequence (Alt and that key), any other whole escape sequence (F11, keys with
// Shift, Ctrl or Alt), and one cut short by time.
// SGR and legacy mouse reports give mouse codes (below), or nothing. Not keys, and
// dropped whole: what a terminal reports of itself, and a sequence broken off by a
// byte that cannot stand in it.
//
// Mouse: the left button pressed is kMouseEnter, the right kMouseEsc; motion
// gives one code per cell moved, the rows first, then the columns; releases,
// the wheel and other buttons give nothing. A place outside the window counts
// as the nearest place inside it, so one report gives at most a window's
// width and height of codes, whatever numbers it holds.
//
// A lone Esc is told from the start of a sequence by time: it becomes a key
// once kEscTimeoutMs pass without a further byte. So two Esc presses that far
// apart are two Esc, and two Esc bytes closer together are Alt and Esc.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "ui/cells.h"

class KeyDecoder {
 public:
  // Short enough that Esc answers at once; long enough that the bytes of one
  // sequence, which a terminal writes together, always arrive within it.
  static constexpr int kEscTimeoutMs = 30;
  // A sequence begun but not finished within this time is dropped.
  static constexpr int kSequenceTimeoutMs = 250;

  // The longest key sequence AddSequence takes.
  static constexpr size_t kLongestSequence = 16;

  // A sequence the terminal sends for the key code. Only sequences of 2 to
  // kLongestSequence bytes that begin with Esc are taken: a single byte would
  // be a key of its own, and the first sequence given for the same bytes holds.
  void AddSequence(std::string_view bytes, int code);
  // The window, in cells, that mouse places are held to (at least 1 x 1).
  void SetWindowSize(int columns, int rows);

  // Takes bytes read from the terminal at nowMs.
  void Feed(std::string_view bytes, int64_t nowMs);
  // The next key code, or kNoKey when the bytes so far give none yet.
  int Next(int64_t nowMs);
  // After Next gave kNoKey: how long until time alone can settle what is
  // pending (a lone Esc, an unfinished sequence); -1 when nothing is pending.
  int MsUntilDecision(int64_t nowMs) const;

 private:
  // Decodes what stands at the head of the pending bytes, queueing its key
  // codes; returns how many bytes it used, or 0 when it needs more bytes.
  size_t DecodeHead(int64_t nowMs);
  // How many bytes from index at make one character; 0 while more of it may come.
  size_t CharacterLength(size_t at, int64_t nowMs) const;
  // As DecodeHead, for the Esc at index at: 0 for the head's own, 1 for one right
  // after it, whose key the head's Esc makes Alt and that key (kKeyOther).
  size_t DecodeEscape(size_t at, int64_t nowMs);
  // As DecodeEscape, for a sequence of the terminal's description; kNotDescribed
  // when the pending bytes from at begin none.
  size_t DecodeDescribed(size_t at, int64_t nowMs);
  static constexpr size_t kNotDescribed = static_cast<size_t>(-1);
  void DecodeSgrMouse(std::string_view parameters, bool released);
  void DecodeMouse(int buttons, int column, int row, bool released);
  bool TimedOut(size_t index, int timeoutMs, int64_t nowMs) const;

  struct Described {
    std::string bytes;
    int code;
  };
  std::vector<Described> described_;  // from the terminal's description
  int windowColumns_ = kScreenColumns;
  int windowRows_ = kScreenRows;

  std::string pending_;
  std::deque<int64_t> arrivals_;  // arrival time of each pending byte
  std::deque<int> keys_;          // decoded, not yet handed out
  bool knowsMouse_ = false;       // the mouse position below is known
  int mouseColumn_ = 0;
  int mouseRow_ = 0;
};
