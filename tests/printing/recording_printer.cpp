/*
 * Stores written bytes in the newest report, opening an untitled one when none is open, and
 * refuses a write that would exceed the capacity.
 */
#include "tests/printing/recording_printer.h"

uint8_t RecordingPrinter::Status() {
  ++statusReads;
  return status;
}

void RecordingPrinter::BeginReport(std::string_view title) {
  reports.push_back(Report{std::string(title), "", false});
}

bool RecordingPrinter::Write(std::string_view bytes) {
  // held_ counts across reports: with a capacity of 8 and 5 held, 3 more bytes fit and 4 are
  // refused.
  if (capacity && held_ + bytes.size() > *capacity) {
    ++refusedWrites;
    return false;
  }
  if (reports.empty() || reports.back().finished) reports.push_back(Report{});
  reports.back().bytes += bytes;
  held_ += bytes.size();
  return true;
}

bool RecordingPrinter::FinishReport() {
  if (reports.empty()) reports.push_back(Report{});
  reports.back().finished = true;
  return !failReports;
}

std::string RecordingPrinter::Bytes() const {
  std::string all;
  for (const Report& report : reports) all += report.bytes;
  return all;
}
