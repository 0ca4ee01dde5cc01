#pragma once
// Whether a run can use the terminal at all, asked before anything is opened or
// drawn, so a program without one stops at once instead of running blind.

// Throws std::runtime_error saying, in one line, what is missing: descriptors
// 0 to 2 must be open (else the next file opened would take the place of one),
// input and output must be terminals, and the terminal's description (TERM)
// must be known and able to place the cursor.
void RequireUsableTerminal(int inputFd, int outputFd);
