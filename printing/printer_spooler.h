#pragma once
// The system's print spooler (CUPS) as the printer: each report becomes one print job
// on the spooler's default destination, handed over as plain text when it is complete.

#include "printing/printer_device.h"

// The spooler's default destination, as its own conventions choose it (its default, the
// PRINTER and LPDEST variables, CUPS_SERVER for the scheduler); null when there is none
// or the scheduler cannot be reached. The device lives for the rest of the run.
PrinterDevice* OpenSpoolerPrinter();
