#pragma once
// The one seam between the toolkit and the outside world. A backend shows the
// cell buffer, supplies key codes and keeps the toolkit's clock.

#include <cstdint>

#include "ui/keys.h"

class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;

  // Brings the display up to date with TheScreen(); force resends every cell.
  virtual void Present(bool force) = 0;
  // Called after every change to the buffer; may present, at most once a frame.
  virtual void ScreenChanged() = 0;
  // Waits up to timeoutMs (negative: without limit) for one key code, the display
  // brought up to date before the wait blocks. Returns kNoKey when the time ran out.
  virtual int WaitForKey(int timeoutMs) = 0;
  // Drops every key typed and not yet taken, one whose bytes are not all there yet
  // included: keys typed while the program seemed stuck must not answer what follows.
  virtual void DropTypedKeys() = 0;
  // The toolkit's clock, in milliseconds from an arbitrary start.
  virtual int64_t NowMs() = 0;
  virtual void SleepMs(int milliseconds) = 0;

  // A termination (the window closed, SIGTERM and the like) is recorded when it comes, and
  // the run ends on it in one place, EndRunOnTermination. Every wait for a key or for time
  // calls that first; drawing and presenting never do, so the run never ends inside work
  // that draws as it goes, such as a save showing its wait for another program's lock.
  //
  // Whether a termination came; a wait that is not for the user ends at once on it.
  virtual bool TerminationCame() { return false; }
  // Ends the run when a termination came, by the backend's own rule (the terminal's:
  // ui/terminal_backend.h); returns at once when none came. Work given up on a
  // termination calls it before it shows anything of what became of that work.
  virtual void EndRunOnTermination() {}
};

// The backend is chosen once at start; tests install the headless one.
void UseBackend(DisplayBackend& backend);
DisplayBackend& Backend();
// Back to the state before any backend was installed: a silent in-memory screen
// with a fresh clock and no keys.
void UseDefaultBackend();
