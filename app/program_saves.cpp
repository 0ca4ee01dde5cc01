#include "app/program_saves.h"

#include <optional>

#include "pool/pool_state.h"

namespace {

bool setupWaitingForItsSave = false;
// The pool whose save at Quit failed last.
std::optional<PoolState> failedAtQuit;

}  // namespace

void NoteSetupSaved(bool saved) { setupWaitingForItsSave = !saved; }

GenerationRequest ProgramSaveRequest(GenerationKind usual) {
  GenerationRequest request;
  request.kind = setupWaitingForItsSave ? GenerationKind::Setup : usual;
  return request;
}

bool OfferAnotherQuit() {
  if (failedAtQuit == thePool) return false;
  failedAtQuit = thePool;
  return true;
}

void ForgetProgramSaves() {
  setupWaitingForItsSave = false;
  failedAtQuit.reset();
}
