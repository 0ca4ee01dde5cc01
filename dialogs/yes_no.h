#pragma once
// The answer to a [Y/N] question that the caller has written.

// Takes one key, not echoed: only Y and y mean yes; any other key, a mouse button
// too, means no. A moving pointer is no answer. The question is never asked again.
bool ReadYesNo();
