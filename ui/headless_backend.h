#pragma once
// The in-memory backend for tests: keys come from a script, the clock moves
// only when the toolkit waits, and every screen a key was pressed on is kept.

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ui/cells.h"
#include "ui/display_backend.h"

class HeadlessBackend : public DisplayBackend {
 public:
  void Present(bool /*force*/) override { frames_.push_back(TheScreen()); }
  void ScreenChanged() override {}
  // Delivers the next scripted key; running out of keys in a wait without a
  // time limit throws, so a test that lacks keys fails at once instead of hanging.
  int WaitForKey(int timeoutMs) override;
  int64_t NowMs() override { return nowMs_; }
  void SleepMs(int milliseconds) override { nowMs_ += milliseconds; }

  void AddKeys(std::initializer_list<int> keys);
  void AddText(std::string_view text);  // one key per character
  void AddIdle(int milliseconds);       // no key for that long
  size_t KeysLeft() const;

  // The screen as it stood when each scripted key was taken, in order.
  const std::vector<ScreenBuffer>& ScreensAtKeys() const { return screensAtKeys_; }
  // The screen at each explicit Present.
  const std::vector<ScreenBuffer>& PresentedFrames() const { return frames_; }

 private:
  struct Step {
    int key;     // kNoKey for an idle step
    int idleMs;  // what is left of an idle step
  };
  std::deque<Step> script_;
  int64_t nowMs_ = 0;
  std::vector<ScreenBuffer> screensAtKeys_;
  std::vector<ScreenBuffer> frames_;
};

// A row of the buffer as text (glyph bytes), columns from..to inclusive.
std::string RowText(const ScreenBuffer& screen, int row, int from = 1, int to = kScreenColumns);
