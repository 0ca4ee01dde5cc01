#pragma once
// The answer to a [Y/N] question that the caller has written.

// Takes one key, not echoed: only Y and y mean yes; any other key, and any mouse
// action, means no. The question is never asked again.
bool ReadYesNo();
