/*
 * Gathers a printed report in memory and hands it to the print system as one job, or passes the
 * calls on to the file printer. Status picks the route, so it comes before the report:
 * BeginReport, Write and FinishReport go by the sink it left. A destination once found is kept for
 * later reports.
 */
#include "printing/printer_spooler.h"

#include <cstdlib>

#include "printing/print_tools.h"

namespace {

ChildDeadline DeadlineFromNow() { return std::chrono::steady_clock::now() + kPrintToolDeadline; }

std::string NamedDestination() {
  for (const char* variable : {"LPDEST", "PRINTER"}) {
    const char* name = std::getenv(variable);
    if (name != nullptr && *name != '\0') return name;
  }
  return "";
}

}  // namespace

uint8_t SpoolerPrinter::Status() {
  // A return with a fault leaves no sink, so a later Write is refused.
  sink_ = Sink::None;
  // Both questions below draw on this one deadline.
  const ChildDeadline deadline = DeadlineFromNow();
  if (destination_.empty()) destination_ = NamedDestination();
  if (destination_.empty()) {
    const DefaultDestination found = AskDefaultDestination(deadline);
    if (found.found == DefaultDestination::Found::NoAnswer) return kPrinterFault;
    if (found.found == DefaultDestination::Found::None) {
      sink_ = Sink::File;
      return file_.Status();
    }
    destination_ = found.name;
  }
  if (!DestinationReady(destination_, deadline)) return kPrinterFault;
  sink_ = Sink::Spooler;
  return kPrinterReady;
}

void SpoolerPrinter::BeginReport(std::string_view title) {
  title_ = title;
  report_.clear();
  if (sink_ == Sink::File) file_.BeginReport(title);
}

bool SpoolerPrinter::Write(std::string_view bytes) {
  if (sink_ == Sink::File) return file_.Write(bytes);
  if (sink_ == Sink::None) return false;
  report_ += bytes;
  return true;
}

bool SpoolerPrinter::FinishReport() {
  if (sink_ == Sink::File) return file_.FinishReport();
  if (sink_ == Sink::None) return false;
  if (report_.empty()) return true;  // nothing was printed: no job either
  const bool sent = SubmitJob(destination_, title_, report_, DeadlineFromNow());
  // Dropped even when the job failed, so a second FinishReport does not send it again.
  report_.clear();
  return sent;
}
