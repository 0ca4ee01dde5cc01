/*
 * Checks key waiting and frame pacing against a simulated clock, so times compare exactly. A test
 * scripts bytes and resizes, then calls Wait(), which hands terminal, decoder and pacer to
 * WaitForKey; the terminal feeds the decoder, tells the pacer of resizes and notes when each paint
 * happens. These three objects last for a whole test, so keys decoded early and paints already
 * made carry over to its next wait. The last tests drive a pacer alone with times of their own.
 */
#include "ui/key_wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/toolkit_fixture.h"
#include "ui/keys.h"

namespace {

// A terminal in time: bytes that arrive and resizes that happen at given
// milliseconds. Blocking moves its clock on to whatever comes first.
class ScriptedTerminal : public KeyWaitPorts {
 public:
  explicit ScriptedTerminal(FramePacer& pacer) : pacer_(pacer) {}

  void Send(int64_t atMs, const std::string& bytes) { arrivals_[atMs] += bytes; }
  void ResizeAt(int64_t atMs) { resizes_.insert(atMs); }
  void SetSwallowing(bool swallowing) { swallowing_ = swallowing; }

  const std::vector<int64_t>& PaintTimes() const { return paints_; }
  int64_t now = 0;

  int64_t NowMs() override { return now; }
  void ActOnSignals() override {
    while (!resizes_.empty() && *resizes_.begin() <= now) {
      resizes_.erase(resizes_.begin());
      pacer_.WindowChanged(now);
    }
  }
  bool ReadWaitingInput(KeyDecoder& decoder) override {
    if (arrivals_.empty() || arrivals_.begin()->first > now) return false;
    decoder.Feed(arrivals_.begin()->second, now);
    arrivals_.erase(arrivals_.begin());
    return true;
  }
  // A negative timeout means no limit, held as -1 in until, and each event that can end the wait
  // pulls until earlier: at 0 with timeout 100 and a key due at 10, the clock moves to 10. If
  // nothing could end the wait it throws, so the test fails instead of hanging.
  void Block(int timeoutMs, bool forKeys) override {
    int64_t until = timeoutMs < 0 ? -1 : now + timeoutMs;
    const auto sooner = [&until](int64_t at) { until = until < 0 ? at : std::min(until, at); };
    if (forKeys && !arrivals_.empty()) sooner(arrivals_.begin()->first);
    if (!resizes_.empty()) sooner(*resizes_.begin());
    if (until < 0) throw std::runtime_error("the wait would block for good");
    // An event that is already overdue must not turn the clock back.
    now = std::max(now, until);
  }
  void PaintChanges() override { paints_.push_back(now); }
  bool SwallowingKeys() override { return swallowing_; }

 private:
  FramePacer& pacer_;
  std::map<int64_t, std::string> arrivals_;
  std::multiset<int64_t> resizes_;
  std::vector<int64_t> paints_;
  bool swallowing_ = false;
};

class KeyWaitTest : public ::testing::Test, private FreshRun {
 protected:
  FramePacer pacer;
  KeyDecoder decoder;
  // Needs the same pacer that Wait() passes on, or resizes would not reach the wait under test.
  ScriptedTerminal terminal{pacer};

  int Wait(int timeoutMs = -1) { return WaitForKey(terminal, decoder, pacer, timeoutMs); }
};

TEST_F(KeyWaitTest, HandsOutKeysAlreadySentWithoutPaintingBetweenThem) {
  std::string paste;
  for (int key = 0; key < 1000; ++key) paste += "\033[B";
  terminal.Send(0, paste);
  for (int key = 0; key < 1000; ++key) ASSERT_EQ(Wait(), kKeyDown) << "key " << key;
  EXPECT_TRUE(terminal.PaintTimes().empty());

  // The clock still stands at 0, so this wait has to block until 50.
  terminal.Send(50, "x");
  EXPECT_EQ(Wait(), 'x');
  EXPECT_EQ(terminal.PaintTimes(), std::vector<int64_t>{0});  // once, when the wait blocked
}

TEST_F(KeyWaitTest, PaintsOnceBeforeEveryWaitThatBlocks) {
  terminal.Send(10, "a");
  terminal.Send(20, "b");
  EXPECT_EQ(Wait(), 'a');
  EXPECT_EQ(Wait(), 'b');
  EXPECT_EQ(Wait(100), kNoKey);
  EXPECT_EQ(terminal.PaintTimes(), (std::vector<int64_t>{0, 10, 20}));
  EXPECT_EQ(terminal.now, 120);
}

// An ESC byte may also begin a longer sequence such as the arrow key above, so it counts as a key
// only after the timeout.
TEST_F(KeyWaitTest, WaitsForALoneEscToSettle) {
  terminal.Send(0, "\033");
  EXPECT_EQ(Wait(), kKeyEsc);
  EXPECT_EQ(terminal.now, KeyDecoder::kEscTimeoutMs);
  EXPECT_EQ(terminal.PaintTimes(), std::vector<int64_t>{0});  // painted before the wait for Esc
}

TEST_F(KeyWaitTest, RepaintsAStormOfResizesAtMostOnceAFrame) {
  for (int64_t at = 0; at < 20; ++at) terminal.ResizeAt(at);
  terminal.Send(100, "x");
  EXPECT_EQ(Wait(), 'x');
  // The first resize at once, then one frame later, and the last one a frame after that.
  EXPECT_EQ(terminal.PaintTimes(), (std::vector<int64_t>{0, 16, 32}));
}

// The paint at 5 comes before the frame begun at 0 is over, because a key and not a resize asked
// for it.
TEST_F(KeyWaitTest, AnswersAKeyAtOnceEvenJustAfterAResizeRepaint) {
  terminal.ResizeAt(0);
  terminal.Send(5, "a");
  terminal.Send(6, "b");
  EXPECT_EQ(Wait(), 'a');
  EXPECT_EQ(Wait(), 'b');
  EXPECT_EQ(terminal.PaintTimes(), (std::vector<int64_t>{0, 5}));
}

TEST_F(KeyWaitTest, DropsKeysWhileSwallowing) {
  terminal.SetSwallowing(true);
  terminal.Send(0, "ab");
  EXPECT_EQ(Wait(50), kNoKey);
  terminal.SetSwallowing(false);
  terminal.Send(60, "c");
  EXPECT_EQ(Wait(), 'c');
}

// Bytes due at 5 do not cut the pause short; they are overdue at 100 and the next wait reads them.
TEST_F(KeyWaitTest, PausePaintsAndLeavesKeysUnread) {
  terminal.Send(5, "k");
  Pause(terminal, pacer, 100);
  EXPECT_EQ(terminal.now, 100);
  EXPECT_EQ(terminal.PaintTimes(), (std::vector<int64_t>{0}));
  EXPECT_EQ(Wait(), 'k');
}

TEST_F(KeyWaitTest, PauseRepaintsAResizeAFrameAfterTheLastPaint) {
  terminal.ResizeAt(3);
  Pause(terminal, pacer, 50);
  EXPECT_EQ(terminal.PaintTimes(), (std::vector<int64_t>{0, 16}));
}

TEST(FramePacerTest, ShowsLongWorkAFrameAfterItsOldestUnpaintedChange) {
  FramePacer pacer;
  EXPECT_FALSE(pacer.FrameDue(100));
  pacer.Changed(100);
  // A later change must not restart the frame: it is due at 116, counted from 100.
  pacer.Changed(110);
  EXPECT_FALSE(pacer.FrameDue(100 + FramePacer::kFrameMs - 1));
  EXPECT_TRUE(pacer.FrameDue(100 + FramePacer::kFrameMs));
  pacer.Painted(116);
  EXPECT_FALSE(pacer.FrameDue(200));
}

TEST(FramePacerTest, HoldsAResizeRepaintToOneAFrame) {
  FramePacer pacer;
  EXPECT_EQ(pacer.MsUntilPaint(0), 0);  // an ordinary paint goes at once
  pacer.Painted(100);
  EXPECT_EQ(pacer.MsUntilPaint(101), 0);
  pacer.WindowChanged(104);
  // The last paint at 100 plus a frame of 16 gives 116, which is 12 away from 104.
  EXPECT_EQ(pacer.MsUntilPaint(104), 12);
  EXPECT_EQ(pacer.MsUntilPaint(116), 0);
  EXPECT_TRUE(pacer.FrameDue(120));
}

}  // namespace
