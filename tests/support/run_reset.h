#pragma once
// Puts every piece of run-wide state back to how a start of the program finds it, so
// that no test depends on the tests run before it.

void ResetRun();
