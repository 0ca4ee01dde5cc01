#include "printing/printer_stream.h"

#include <algorithm>
#include <string>

#include "text/plain_text.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Before the printer is opened there is nothing to print on.
class NoPrinter : public PrinterDevice {
 public:
  uint8_t Status() override { return kPrinterFault; }
  void Reset() override {}
  void BeginReport(std::string_view) override {}
  bool Write(std::string_view) override { return false; }
  bool FinishReport() override { return false; }
};

struct PrinterStream {
  PrinterDevice* device = nullptr;  // null: no printer opened
  bool refused = false;             // the device refused a write of the current report
};

PrinterStream thePrinterStream;

}  // namespace

PrinterDevice& ThePrinterDevice() {
  static NoPrinter none;
  return thePrinterStream.device ? *thePrinterStream.device : none;
}

void UsePrinterDevice(PrinterDevice& device) { thePrinterStream = PrinterStream{&device}; }

void ForgetPrinter() { thePrinterStream = PrinterStream{}; }

namespace {

void Send(std::string_view bytes) {
  if (thePrinterStream.refused) return;
  if (!ThePrinterDevice().Write(bytes)) thePrinterStream.refused = true;
}

}  // namespace

// A name in a pool file the program did not write can hold any byte; sent raw, an
// escape or a form feed would drive the printer, or the terminal the standings are
// written to. The program's own texts are all plain characters already.
void PrintText(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), IsPlain)) return Send(text);
  Send(PlainText(text));
}

// One write for the whole line, so a line reaches the device whole or not at all.
void PrintLine(std::string_view text) { Send(PlainText(text).append(kLineEnd)); }

void PrintBlankLine() { PrintLine(" "); }

bool PrinterReady() { return ThePrinterDevice().Status() == kPrinterReady; }

void ResetPrinter() { ThePrinterDevice().Reset(); }

void BeginPrintedReport(std::string_view title) {
  thePrinterStream.refused = false;
  ThePrinterDevice().BeginReport(title);
}

bool EndPrintedReport() {
  const bool finished = ThePrinterDevice().FinishReport();
  return finished && !thePrinterStream.refused;
}
