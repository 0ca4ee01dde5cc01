/*
 * Keeps one flag, set while a setup's save is outstanding, that overrides the usual kind in each
 * request.
 */
#include "app/program_saves.h"

namespace {

bool setupWaitingForItsSave = false;

}  // namespace

void NoteSetupSaved(bool saved) { setupWaitingForItsSave = !saved; }

GenerationRequest ProgramSaveRequest(GenerationKind usual) {
  GenerationRequest request;
  request.kind = setupWaitingForItsSave ? GenerationKind::Setup : usual;
  return request;
}

void ForgetProgramSaves() { setupWaitingForItsSave = false; }
