#pragma once
// The state a run keeps outside the screen: the pool, the run flags and what the
// operations remember between menu choices.

// Back to how a start of the program finds it: no pool, every flag false, nothing kept.
void ResetRunState();
