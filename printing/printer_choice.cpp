/*
 * Hands the stream its one printer.
 */
#include "printing/printer_choice.h"

#include "printing/printer_spooler.h"
#include "printing/printer_stream.h"

void OpenPrinter() {
  // Static, so that it outlives this call.
  static SpoolerPrinter printer;
  UsePrinterDevice(printer);
}
