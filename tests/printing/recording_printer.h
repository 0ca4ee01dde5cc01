#pragma once
// A printer for tests: it keeps every byte sent to it, report by report, answers with
// whatever status it is given, counts its resets, and can be made to refuse writes once
// it holds a given number of bytes (a full disk) or to fail whole reports (a spooler
// that fails the job).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "printing/printer_device.h"

class RecordingPrinter : public PrinterDevice {
 public:
  struct Report {
    std::string title;
    std::string bytes;
    bool finished = false;
  };

  uint8_t Status() override;
  void Reset() override { ++resets; }
  void BeginReport(std::string_view title) override;
  bool Write(std::string_view bytes) override;
  bool FinishReport() override;

  // Every byte taken, in order, whichever report it belongs to.
  std::string Bytes() const;

  uint8_t status = kPrinterReady;
  // A write that would take the bytes held past this is refused whole.
  std::optional<size_t> capacity;
  bool failReports = false;

  int resets = 0;
  int statusReads = 0;
  int refusedWrites = 0;
  std::vector<Report>
      reports;  // one per BeginReport; writes outside any go to a report of their own

 private:
  size_t held_ = 0;
};
