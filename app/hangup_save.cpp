#include "app/hangup_save.h"

#include "app/program_saves.h"
#include "pool/generations.h"
#include "pool/pool_files.h"
#include "pool/pool_state.h"

namespace {

// An update interrupted half way must not reach the disk, so what is saved is
// the copy taken when the last update had completed.
PoolState& CompletedPool() {
  static PoolState completed;
  return completed;
}

}  // namespace

void ForgetCompletedUpdate() { CompletedPool() = PoolState{}; }

void KeepCompletedUpdate() { CompletedPool() = thePool; }

void SaveCompletedUpdate() {
  if (!poolChanged) return;
  thePool = CompletedPool();
  WritePoolFilesInHistory(ProgramSaveRequest(GenerationKind::Saved));
}
