#pragma once
// The last phase of an update: the teams knocked out of the playoffs.

// Asks whether teams were eliminated and, for each one chosen from the list of teams,
// makes its players inactive, until the answer is anything but Y or y. Counts and
// points stay as they are.
void RecordEliminations();
