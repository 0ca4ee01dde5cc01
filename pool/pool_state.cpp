#include "pool/pool_state.h"

#include <algorithm>

PoolState thePool;

namespace {

bool inMemory = false;
bool changed = false;
bool quit = false;
bool setupUnsaved = false;
PoolState completed;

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
void KeepCompletedPool() { completed = thePool; }

void ResetRunFlags() {
  inMemory = changed = quit = setupUnsaved = false;
  completed = PoolState{};
}

ShortName& ShortName::operator=(std::string_view text) {
  length = static_cast<uint8_t>(std::min<size_t>(text.size(), kShortNameLength));
  std::copy_n(text.begin(), length, characters.begin());
  return *this;
}
