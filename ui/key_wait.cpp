/*
 * Runs the two waiting loops on top of the ports. A round that has to block first acts on signals,
 * reads the clock and paints if the pacer allows, then blocks until the nearest time limit. Waking
 * early only costs another round. WaitForKey also drains the decoder and waiting input before
 * painting, while Pause leaves input alone.
 */
#include "ui/key_wait.h"

#include <algorithm>
#include <initializer_list>

#include "ui/keys.h"

namespace {

// The shortest of the waits that are limited (not negative); -1 when none is.
int Earliest(std::initializer_list<int64_t> waits) {
  int64_t earliest = -1;
  for (const int64_t wait : waits)
    if (wait >= 0 && (earliest < 0 || wait < earliest)) earliest = wait;
  return static_cast<int>(earliest);
}

// Paints when the pacer allows; otherwise returns how long until it does.
int PaintIfDue(KeyWaitPorts& ports, FramePacer& pacer, int64_t nowMs) {
  const int waitMs = pacer.MsUntilPaint(nowMs);
  if (waitMs > 0) return waitMs;
  ports.PaintChanges();
  pacer.Painted(nowMs);
  return -1;
}

}  // namespace

void FramePacer::WindowChanged(int64_t nowMs) {
  Changed(nowMs);
  windowChanged_ = true;
}

int FramePacer::MsUntilPaint(int64_t nowMs) const {
  if (!windowChanged_) return 0;
  // A repaint after a resize keeps a frame's distance from the last paint: painted at 100, asked
  // at 105, it waits 100 + 16 - 105 = 11 ms.
  return static_cast<int>(std::max<int64_t>(0, lastPaintMs_ + kFrameMs - nowMs));
}

void FramePacer::Painted(int64_t nowMs) {
  unpaintedSinceMs_ = -1;
  windowChanged_ = false;
  lastPaintMs_ = nowMs;
}

int WaitForKey(KeyWaitPorts& ports, KeyDecoder& decoder, FramePacer& pacer, int timeoutMs) {
  const int64_t deadline = timeoutMs < 0 ? -1 : ports.NowMs() + timeoutMs;
  for (;;) {
    ports.ActOnSignals();
    const int64_t now = ports.NowMs();
    if (const int key = decoder.Next(now); key != kNoKey) {
      // A swallowed key does not extend the wait, since the deadline was fixed at the start.
      if (ports.SwallowingKeys()) continue;
      return key;
    }
    if (deadline >= 0 && now >= deadline) return kNoKey;
    if (ports.ReadWaitingInput(decoder)) continue;  // sent already: no paint in between
    const int paintMs = PaintIfDue(ports, pacer, now);
    // Limits of -1 drop out: 20, -1 and 11 give 11, and the block ends in time for a held-back
    // repaint.
    ports.Block(
        Earliest({decoder.MsUntilDecision(now), deadline < 0 ? -1 : deadline - now, paintMs}),
        true);
  }
}

void Pause(KeyWaitPorts& ports, FramePacer& pacer, int milliseconds) {
  const int64_t deadline = ports.NowMs() + milliseconds;
  for (;;) {
    ports.ActOnSignals();
    const int64_t now = ports.NowMs();
    if (now >= deadline) return;
    const int paintMs = PaintIfDue(ports, pacer, now);
    ports.Block(Earliest({deadline - now, paintMs}), false);
  }
}
