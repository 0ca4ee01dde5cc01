#include "app/hangup_save.h"

#include <algorithm>

#include "app/program_saves.h"
#include "pool/generations.h"
#include "pool/pool_files.h"
#include "pool/pool_state.h"

namespace {

// A save takes milliseconds, but a busy disk may take longer: this much of the grace is
// kept for it.
constexpr int kTimeForTheSaveMs = 1000;

}  // namespace

bool SaveCompletedUpdate(int graceLeftMs) {
  if (!poolChanged) return true;
  // An update interrupted half way must not reach the disk.
  thePool = CompletedPool();
  const int wait = std::max(0, graceLeftMs - kTimeForTheSaveMs);
  const GenerationRequest saved = ProgramSaveRequest(GenerationKind::Saved);
  return SavePoolFiles(thePool, {wait}, &saved) != SaveOutcome::Busy;
}
