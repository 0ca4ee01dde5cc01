#include "app/hangup_save.h"

#include <algorithm>

#include "pool/pool_files.h"
#include "pool/pool_state.h"

namespace {

// A save takes milliseconds, but a busy disk may take longer: this much of the grace is
// kept for it.
constexpr int kTimeForTheSaveMs = 1000;

// An update interrupted half way must not reach the disk, so what is saved is
// the copy taken when the last update had completed.
PoolState& CompletedPool() {
  static PoolState completed;
  return completed;
}

}  // namespace

void ForgetCompletedUpdate() { CompletedPool() = PoolState{}; }

void KeepCompletedUpdate() { CompletedPool() = thePool; }

bool SaveCompletedUpdate(int graceLeftMs) {
  if (!poolChanged) return true;
  thePool = CompletedPool();
  const int wait = std::max(0, graceLeftMs - kTimeForTheSaveMs);
  return SavePoolFiles(thePool, {wait}) != SaveOutcome::Busy;
}
