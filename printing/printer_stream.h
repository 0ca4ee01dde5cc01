#pragma once
// The printer stream every printed report goes through: plain text lines ended by
// CR LF, sent to the printer device installed at start.

#include <string_view>

#include "printing/printer_device.h"

// Only the characters 32 to 126 and CR LF are ever sent: any other byte of a text is
// sent as '?'.

// The text as it stands, no line end.
void PrintText(std::string_view text);
// The text, then CR LF.
void PrintLine(std::string_view text);
// One blank, then CR LF: every empty-looking line of a report holds one blank.
void PrintBlankLine();

// True exactly when the printer's status byte is kPrinterReady; any other bit set, or
// one missing, means not ready.
bool PrinterReady();
void ResetPrinter();

// What is printed from here to EndPrintedReport is one report (one job on a spooler).
// Once the device refuses a write, nothing more of the report is sent.
void BeginPrintedReport(std::string_view title);
// False when the device refused a write of the report or could not complete it; the
// lines sent before stay sent.
bool EndPrintedReport();

// The device in use: none (never ready, taking nothing) until OpenPrinter
// (printing/printer_choice.h) chooses one or a test installs its own.
PrinterDevice& ThePrinterDevice();
void UsePrinterDevice(PrinterDevice& device);
// Back to how a start of the program finds it: no printer opened.
void ForgetPrinter();
