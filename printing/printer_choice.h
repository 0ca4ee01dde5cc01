#pragma once
// Which printer the program prints on. Kept apart from the stream, so that what prints
// through the stream without choosing a printer (the standings command) needs no spooler.

// Chooses the printer once, at start: the print spooler's default destination when the
// spooler has one, otherwise the file LPT1.TXT in the current directory.
void OpenPrinter();
