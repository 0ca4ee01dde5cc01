#pragma once
// The pool on disk: PART1.PLX to PART4.PLX in the current directory, always handled as
// one set. Problems are shown as one message at column 2 of row 25, yellow on red. A load
// or save that another program's load or save keeps waiting for more than a few seconds
// fails as if the disk had failed.

// Reads the four files into thePool and sets poolInMemory. When there is no saved pool,
// or a file cannot be read whole, or its counts do not fit the pool, it shows a message
// and changes nothing. Never touches poolChanged.
void LoadPool();

// Writes thePool as a new set of files replacing the old set; when that fails it shows
// "Error while saving. Please check drive." and the old set stays as it was. Touches no flag.
// True when the new set is saved, so a caller can tell that the pool is not on disk.
bool SavePool();

// SavePool without any screen, for the end of a run that cannot use one. True when the
// new set is in place (or certain to be put in place by the next load or save).
bool WritePoolFiles();
