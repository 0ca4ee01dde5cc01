#pragma once
// What the program's saves at Quit and at a hang-up record in the history: the kind of
// save each is. A setup whose own save failed is still to start its season, so the save
// that finally writes it is a setup's, whatever came after it in the run.

#include "pool/generations.h"

// The setup of this run has its pool on disk, or not yet.
void NoteSetupSaved(bool saved);
// The request for a save that would otherwise be of the kind given.
GenerationRequest ProgramSaveRequest(GenerationKind usual);
// As at the start of a run: no setup waiting for its save.
void ForgetProgramSaves();
