#pragma once
// The printer of a run: the system's print spooler when it has a destination for the
// reports, else the file LPT1.TXT. Nothing of the print system is asked before the
// first report; each report is then one job, handed over whole when it is complete.

#include <chrono>
#include <string>

#include "printing/printer_device.h"

// How long one question to the print system may take (a readiness check, or handing
// a job over): long enough for a scheduler across a network, and short enough that a
// readiness check and a job together end within a termination's grace period.
constexpr std::chrono::seconds kPrintToolDeadline{2};

// Where a report goes is settled when its readiness is asked:
// - a destination named by LPDEST, else PRINTER (the order lp follows), or one the
//   print system gave as its default earlier in the run, is the printer for the rest
//   of the run; while it cannot take a job (stopped, rejecting, gone, the scheduler
//   down or not answering) the printer is not ready, and nothing goes elsewhere;
// - otherwise the print system's default is asked each time: found, it is used from
//   then on; with no print tools, no running scheduler or no default the report goes
//   to LPT1.TXT, so a scheduler started later in the run is found at the next report;
//   a scheduler that does not answer makes the printer not ready.
class SpoolerPrinter : public PrinterDevice {
 public:
  uint8_t Status() override;
  void Reset() override {}
  void BeginReport(std::string_view title) override;
  // The report is kept until it is complete, so that the spooler sees it as one job.
  bool Write(std::string_view bytes) override;
  bool FinishReport() override;

 private:
  enum class Sink { None, Spooler, File };  // where the report being printed goes

  Sink sink_ = Sink::None;
  std::string destination_;  // empty: none named or known yet
  FilePrinter file_;
  std::string title_;
  std::string report_;
};
