#pragma once
// The wait for a key and the timed pause of the terminal backend, with its frame
// pacing, as plain functions of what the terminal sends and the time, so they run
// in tests without a terminal.
//
// Keys the terminal has already sent are handed out without a paint between them;
// the screen is painted once, just before the wait really blocks. Long work still
// shows a frame each kFrameMs (FramePacer::FrameDue, asked at every change), and a
// window that keeps changing size is repainted at most once a frame.

#include <cstdint>

#include "ui/key_decoder.h"

class FramePacer {
 public:
  static constexpr int kFrameMs = 16;  // about 60 frames a second

  // The screen changed at nowMs. (Inline: asked at every change to the screen.)
  void Changed(int64_t nowMs) {
    if (unpaintedSinceMs_ < 0) unpaintedSinceMs_ = nowMs;
  }
  // The window changed size: the whole screen must be sent again.
  void WindowChanged(int64_t nowMs);
  // During work: whether the oldest change not yet painted is a frame old.
  bool FrameDue(int64_t nowMs) const {
    return unpaintedSinceMs_ >= 0 && nowMs - unpaintedSinceMs_ >= kFrameMs;
  }
  // Before a wait: 0 to paint now, else how long until a repaint of a changed
  // window may go out.
  int MsUntilPaint(int64_t nowMs) const;
  void Painted(int64_t nowMs);

 private:
  int64_t unpaintedSinceMs_ = -1;  // -1: every change is painted
  int64_t lastPaintMs_ = -kFrameMs;
  bool windowChanged_ = false;
};

// What the waits need of a terminal; the terminal backend is one, a test another.
class KeyWaitPorts {
 public:
  virtual ~KeyWaitPorts() = default;
  virtual int64_t NowMs() = 0;
  // Handles what signal handlers recorded (it may not return: a termination).
  virtual void ActOnSignals() = 0;
  // Feeds what the terminal has already sent to the decoder, without waiting;
  // false when it had sent nothing.
  virtual bool ReadWaitingInput(KeyDecoder& decoder) = 0;
  // Blocks until a signal, or input when forKeys, or timeoutMs (-1: no limit).
  virtual void Block(int timeoutMs, bool forKeys) = 0;
  // Brings the terminal up to date with the screen, sending only what changed.
  virtual void PaintChanges() = 0;
  // Whether keys are dropped as they come (over the notice for a small window).
  virtual bool SwallowingKeys() = 0;
};

// Waits up to timeoutMs (negative: without limit) for a key code; kNoKey when
// the time ran out.
int WaitForKey(KeyWaitPorts& ports, KeyDecoder& decoder, FramePacer& pacer, int timeoutMs);
// Waits the time out, painting as for a wait for a key; keys stay unread.
void Pause(KeyWaitPorts& ports, FramePacer& pacer, int milliseconds);
