#pragma once
// The program's saves at Quit and at a hang-up: the kind of save each records in the
// history, and what follows a save at Quit that failed.
//
// A setup not yet on disk (its own save failed, or never came) is still to start its
// season, so the save that finally writes it is a setup's, whatever came after it in the
// run.

#include "season/generations.h"

// The request for a save that would otherwise be of the kind given.
GenerationRequest ProgramSaveRequest(GenerationKind usual);
// Quit could not save thePool. True the first time for this pool: the main menu comes
// back, so that the user can make room on the drive and Quit again. False when the same
// pool failed before, so that a folder that can never be written does not hold the user
// in the program: the run ends, as Quit does.
bool OfferAnotherQuit();
// As at the start of a run: no save at Quit has failed.
void ForgetProgramSaves();
