#pragma once
// Which printer the program prints on. Kept apart from the stream, so that what prints
// through the stream without choosing a printer (the standings command) needs no
// print system.

// Puts the program's printer behind the stream at start: the print spooler or
// LPT1.TXT, settled when a report is printed (printing/printer_spooler.h), so that
// nothing of the print system runs before the first report.
void OpenPrinter();
