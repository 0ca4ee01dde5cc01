#include "ui/headless_backend.h"

#include <algorithm>
#include <stdexcept>

int HeadlessBackend::WaitForKey(int timeoutMs) {
  int64_t waited = 0;
  while (!script_.empty()) {
    Step& step = script_.front();
    if (step.key != kNoKey) {
      screensAtKeys_.push_back(TheScreen());
      const int key = step.key;
      script_.pop_front();
      return key;
    }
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
                             std::to_string(screensAtKeys_.size() + 1) + " with none left");
  nowMs_ += timeoutMs - waited;
  return kNoKey;
}

void HeadlessBackend::AddKeys(std::initializer_list<int> keys) {
  for (int key : keys) script_.push_back({key, 0});
}

void HeadlessBackend::AddText(std::string_view text) {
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
