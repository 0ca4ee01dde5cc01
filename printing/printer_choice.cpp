#include "printing/printer_choice.h"

#include "printing/printer_device.h"
#include "printing/printer_stream.h"

#ifdef PUCKTALLY_PRINT_SPOOLER
#include "printing/printer_spooler.h"
#endif

namespace {

PrinterDevice& ChosenDevice() {
#ifdef PUCKTALLY_PRINT_SPOOLER
  if (PrinterDevice* spooler = OpenSpoolerPrinter()) return *spooler;
#endif
  static FilePrinter file;
  return file;
}

}  // namespace

void OpenPrinter() { UsePrinterDevice(ChosenDevice()); }
