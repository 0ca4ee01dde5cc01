#include "printing/printer_spooler.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

// While a spooler call runs, two things of the process are set aside. Standard error is
// the terminal the screen is drawn on, and libcups (or a library below it) may write
// there: it goes nowhere instead. And a scheduler that goes away while a job is being
// sent must fail the job, not end the program with SIGPIPE.
class QuietSpoolerCall {
 public:
  QuietSpoolerCall() : savedError_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (savedError_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &savedPipe_);
  }
  ~QuietSpoolerCall() {
    sigaction(SIGPIPE, &savedPipe_, nullptr);
    if (savedError_ < 0) return;
    dup2(savedError_, STDERR_FILENO);
    close(savedError_);
  }
  QuietSpoolerCall(const QuietSpoolerCall&) = delete;
  QuietSpoolerCall& operator=(const QuietSpoolerCall&) = delete;

 private:
  int savedError_;
  struct sigaction savedPipe_ {};
};

// A scheduler that asks for a password would have libcups prompt on the terminal and
// wait there, behind the screen: the program has no password to give.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

bool OptionIs(const cups_dest_t& destination, const char* name, std::string_view value) {
  const char* found = cupsGetOption(name, destination.num_options, destination.options);
  return found != nullptr && value == found;
}

class SpoolerPrinter : public PrinterDevice {
 public:
  explicit SpoolerPrinter(std::string destination) : destination_(std::move(destination)) {}

  // Ready while the destination is idle or printing and accepts jobs; stopped,
  // rejecting jobs or out of reach, it is not.
  uint8_t Status() override {
    QuietSpoolerCall quiet;
    cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, destination_.c_str(), nullptr);
    if (destination == nullptr) return kPrinterFault;
    const bool working =
        OptionIs(*destination, "printer-state", std::to_string(IPP_PSTATE_IDLE)) ||
        OptionIs(*destination, "printer-state", std::to_string(IPP_PSTATE_PROCESSING));
    const bool accepting = OptionIs(*destination, "printer-is-accepting-jobs", "true");
    cupsFreeDests(1, destination);
    return working && accepting ? kPrinterReady : kPrinterFault;
  }

  void Reset() override {}

  void BeginReport(std::string_view title) override {
    title_ = title;
    report_.clear();
  }

  // The report is kept until it is complete, so the spooler sees it as one job.
  bool Write(std::string_view bytes) override {
    report_ += bytes;
    return true;
  }

  bool FinishReport() override {
    if (report_.empty()) return true;  // nothing was printed: no job either
    QuietSpoolerCall quiet;
    const bool sent = SendJob();
    report_.clear();
    return sent;
  }

 private:
  bool SendJob() {
    const char* name = destination_.c_str();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name, title_.c_str(), 0, nullptr);
    if (job == 0) return false;
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, name, job, title_.c_str(), CUPS_FORMAT_TEXT,
                                  1) == HTTP_STATUS_CONTINUE;
    if (sent) {
      sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, report_.data(), report_.size()) ==
             HTTP_STATUS_CONTINUE;
      // Read the answer in any case, so the connection is ready for the next request.
      sent = cupsFinishDocument(CUPS_HTTP_DEFAULT, name) == IPP_STATUS_OK && sent;
    }
    // Half a report on paper is worse than none: a job that did not get all of it goes.
    if (!sent) cupsCancelJob2(CUPS_HTTP_DEFAULT, name, job, 0);
    return sent;
  }

  std::string destination_;
  std::string title_;
  std::string report_;
};

}  // namespace

PrinterDevice* OpenSpoolerPrinter() {
  static std::unique_ptr<SpoolerPrinter> spooler;
  QuietSpoolerCall quiet;
  cupsSetPasswordCB2(NoPassword, nullptr);
  cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (destination == nullptr) return nullptr;
  spooler = std::make_unique<SpoolerPrinter>(destination->name);
  cupsFreeDests(1, destination);
  return spooler.get();
}
