#include "pool/pool_state.h"

#include <algorithm>

PoolState thePool;

namespace {

bool inMemory = false;
bool changed = false;
bool quit = false;
bool setupUnsaved = false;
PoolState completed;
// Whether completed has been written since the program started or was last reset: until
// then it is still all zero, and a reset leaves its 50 KB untouched rather than bring them
// into memory to write zeros over zeros.
bool completedKept = false;

}  // namespace

const bool& poolInMemory = inMemory;
const bool& poolChanged = changed;
const bool& quitRequested = quit;
const bool& setupAwaitingSave = setupUnsaved;

void NotePoolInMemory() { inMemory = true; }
void NotePoolChanged() { changed = true; }
void RequestQuit() { quit = true; }
void WithdrawQuit() { quit = false; }

void NoteSetupAwaitingSave() {
  setupUnsaved = true;
  KeepCompletedPool();
}
void NoteSetupSaved() { setupUnsaved = false; }

const PoolState& CompletedPool() { return completed; }
void KeepCompletedPool() {
  completed = thePool;
  completedKept = true;
}

void ResetRunFlags() {
  inMemory = changed = quit = setupUnsaved = false;
  if (completedKept) completed = PoolState{};
  completedKept = false;
}

ShortName& ShortName::operator=(std::string_view text) {
  // Limited before the narrowing to a byte: 300 characters give 30, where casting first would give
  // 44.
  length = static_cast<uint8_t>(std::min<size_t>(text.size(), kShortNameLength));
  std::copy_n(text.begin(), length, characters.begin());
  return *this;
}
