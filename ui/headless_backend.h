#pragma once
// The in-memory backend for tests: keys come from a script and the clock moves
// only when the toolkit waits. Screens are kept only when a test asks for them,
// so a script of thousands of keys costs no more memory than one of ten.

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/cells.h"
#include "ui/display_backend.h"

class HeadlessBackend : public DisplayBackend {
 public:
  void Present(bool force) override;
  void ScreenChanged() override {}
  // Delivers the next scripted key; running out of keys in a wait without a
  // time limit throws, so a test that lacks keys fails at once instead of hanging.
  int WaitForKey(int timeoutMs) override;
  // The script's keys up to its next idle step are the ones typed so far.
  void DropTypedKeys() override;
  int64_t NowMs() override { return nowMs_; }
  void SleepMs(int milliseconds) override;
  bool TerminationCame() override { return terminationCame_; }
  // Where the run would end on a termination that came, the test goes on instead: the
  // place is counted, its screen kept and the test's hook run there, and the termination
  // is taken as acted on.
  void EndRunOnTermination() override;

  void AddKeys(std::initializer_list<int> keys);
  void AddText(std::string_view text);  // one key per character
  void AddIdle(int milliseconds);       // no key for that long
  size_t KeysLeft() const;
  size_t KeysTaken() const { return keysTaken_; }

  // From now on, keep the screen as it stood at every key taken and at every Present.
  void RecordScreens() { recording_ = true; }

  // A termination comes now, as when the window is closed.
  void Terminate() { terminationCame_ = true; }
  // Runs at each place where the run would have ended on a termination.
  void WhenTerminationActedOn(std::function<void()> hook) { atTermination_ = std::move(hook); }
  int TerminationsActedOn() const { return terminationsActedOn_; }
  // The screen where the run would have ended on the latest termination.
  const ScreenBuffer& ScreenAtTermination() const { return screenAtTermination_; }

  struct KeyScreen {
    int key;
    ScreenBuffer screen;
  };
  // The screens at the keys taken while recording, in order.
  const std::vector<KeyScreen>& ScreensAtKeys() const { return screensAtKeys_; }
  // The screen as it stood when the occurrence-th press of key was taken.
  const ScreenBuffer& ScreenAtKey(int key, int occurrence = 1) const;
  // The first screen at a key that showed the text somewhere on one row.
  const ScreenBuffer& ScreenShowing(std::string_view text, int occurrence = 1) const;
  // The screen at each Present while recording.
  const std::vector<ScreenBuffer>& PresentedFrames() const { return frames_; }

 private:
  struct Step {
    int key;     // kNoKey for an idle step
    int idleMs;  // what is left of an idle step
  };
  std::deque<Step> script_;
  int64_t nowMs_ = 0;
  size_t keysTaken_ = 0;
  bool recording_ = false;
  std::vector<KeyScreen> screensAtKeys_;
  std::vector<ScreenBuffer> frames_;
  bool terminationCame_ = false;
  int terminationsActedOn_ = 0;
  ScreenBuffer screenAtTermination_;
  std::function<void()> atTermination_;
};

// A row of the buffer as text (glyph bytes), columns from..to inclusive.
std::string RowText(const ScreenBuffer& screen, int row, int from = 1, int to = kScreenColumns);
