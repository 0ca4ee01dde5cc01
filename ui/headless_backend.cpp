/*
 * Plays a script of keys and idle steps against a simulated clock, so waits finish without real
 * time passing. Waits consume the script from the front, and waits and sleeps alike first act on a
 * pending termination. While recording is on, each key taken and each Present stores a copy of the
 * screen, which the lookups search afterwards.
 */
#include "ui/headless_backend.h"

#include <algorithm>
#include <stdexcept>

void HeadlessBackend::Present(bool /*force*/) {
  if (recording_) frames_.push_back(TheScreen());
}

int HeadlessBackend::WaitForKey(int timeoutMs) {
  EndRunOnTermination();
  int64_t waited = 0;
  while (!script_.empty()) {
    Step& step = script_.front();
    if (step.key != kNoKey) {
      const int key = step.key;
      if (recording_) screensAtKeys_.push_back({key, TheScreen()});
      script_.pop_front();
      ++keysTaken_;
      return key;
    }
    // A wait may use up only part of an idle step: with 100 ms idle and a timeout of 30, the clock
    // moves 30, 70 stay for the next wait and kNoKey is returned.
    const int64_t slice =
        timeoutMs < 0 ? step.idleMs : std::min<int64_t>(step.idleMs, timeoutMs - waited);
    nowMs_ += slice;
    waited += slice;
    step.idleMs -= static_cast<int>(slice);
    if (step.idleMs == 0) script_.pop_front();
    if (timeoutMs >= 0 && waited >= timeoutMs) return kNoKey;
  }
  if (timeoutMs < 0)
    throw std::runtime_error("scripted keys ran out: the program waited for key number " +
                             std::to_string(keysTaken_ + 1) + " with none left");
  nowMs_ += timeoutMs - waited;
  return kNoKey;
}

void HeadlessBackend::SleepMs(int milliseconds) {
  EndRunOnTermination();
  // Only the clock moves; idle steps in the script keep their full length.
  nowMs_ += milliseconds;
}

void HeadlessBackend::EndRunOnTermination() {
  if (!terminationCame_) return;
  // Cleared before the hook runs, so a wait inside the hook does not act on the same termination
  // again.
  terminationCame_ = false;
  ++terminationsActedOn_;
  screenAtTermination_ = TheScreen();
  if (atTermination_) atTermination_();
}

void HeadlessBackend::DropTypedKeys() {
  while (!script_.empty() && script_.front().key != kNoKey) script_.pop_front();
}

const ScreenBuffer& HeadlessBackend::ScreenAtKey(int key, int occurrence) const {
  int seen = 0;
  for (const KeyScreen& taken : screensAtKeys_)
    if (taken.key == key && ++seen == occurrence) return taken.screen;
  throw std::logic_error("no recorded screen at press " + std::to_string(occurrence) + " of key " +
                         std::to_string(key));
}

const ScreenBuffer& HeadlessBackend::ScreenShowing(std::string_view text, int occurrence) const {
  int seen = 0;
  for (const KeyScreen& taken : screensAtKeys_) {
    bool shows = false;
    for (int row = 1; row <= kScreenRows && !shows; ++row)
      shows = RowText(taken.screen, row).find(text) != std::string::npos;
    // Counts screens, not matches: text on two rows of one screen counts once, but text still
    // showing at the next key counts again.
    if (shows && ++seen == occurrence) return taken.screen;
  }
  throw std::logic_error("no recorded screen shows \"" + std::string(text) + "\"");
}

void HeadlessBackend::AddKeys(std::initializer_list<int> keys) {
  for (int key : keys) script_.push_back({key, 0});
}

void HeadlessBackend::AddText(std::string_view text) {
  // Unsigned, so byte 0xFF becomes 255 and not -1, which is kNoKey and would make an idle step.
  for (unsigned char c : text) script_.push_back({c, 0});
}

void HeadlessBackend::AddIdle(int milliseconds) {
  if (milliseconds > 0) script_.push_back({kNoKey, milliseconds});
}

size_t HeadlessBackend::KeysLeft() const {
  return std::count_if(script_.begin(), script_.end(),
                       [](const Step& step) { return step.key != kNoKey; });
}

std::string RowText(const ScreenBuffer& screen, int row, int from, int to) {
  std::string text;
  for (int column = from; column <= to; ++column)
    text += static_cast<char>(screen.At(column, row).glyph);
  return text;
}
