#include "app/hangup_save.h"

#include <algorithm>
#include <chrono>

#include "app/program_saves.h"
#include "pool/pool_state.h"
#include "season/generations.h"
#include "season/run_pool_save.h"

namespace {

// A save takes milliseconds, but a busy disk may take longer: this much of the grace is
// kept for it.
constexpr int kTimeForTheSaveMs = 1000;
// Keeping the generation (and the pool found on disk before it) writes and syncs twice what
// the save did: it begins only while this much of the grace is left, or the program could
// be ended by the signal after its pool was saved, as if it had not been.
constexpr int kTimeForKeepingMs = 600;

}  // namespace

bool SaveCompletedUpdate(int graceLeftMs) {
  if (!poolChanged && !setupAwaitingSave) return true;
  // An update interrupted half way must not reach the disk.
  thePool = CompletedPool();
  const int wait = std::max(0, graceLeftMs - kTimeForTheSaveMs);
  GenerationRequest saved = ProgramSaveRequest(GenerationKind::Saved);
  saved.keepOnlyBefore =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(graceLeftMs - kTimeForKeepingMs);
  const RunSaveOutcome outcome = SaveRunPool(thePool, {wait}, &saved).outcome;
  // A pool kept aside is this run's work kept: the program ends as after a save.
  return outcome == RunSaveOutcome::Saved || outcome == RunSaveOutcome::KeptAside;
}
