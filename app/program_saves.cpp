/*
 * Picks the kind of a save and tells a repeated failure at Quit from a first one.
 */
#include "app/program_saves.h"

#include <optional>

#include "pool/pool_state.h"

namespace {

// The pool whose save at Quit failed last.
std::optional<PoolState> failedAtQuit;

}  // namespace

GenerationRequest ProgramSaveRequest(GenerationKind usual) {
  GenerationRequest request;
  request.kind = setupAwaitingSave ? GenerationKind::Setup : usual;
  return request;
}

bool OfferAnotherQuit() {
  // An empty optional equals no pool, so a first failure passes.
  if (failedAtQuit == thePool) return false;
  failedAtQuit = thePool;
  return true;
}

void ForgetProgramSaves() { failedAtQuit.reset(); }
