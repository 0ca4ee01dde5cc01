#include "standings/text_reports.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "pool/pool_state.h"
#include "printing/printed_reports.h"
#include "printing/printer_device.h"
#include "printing/printer_stream.h"

namespace {

// Always ready, it keeps what the reports print, to be written out in one piece.
class StandardOutputPrinter : public PrinterDevice {
 public:
  uint8_t Status() override { return kPrinterReady; }
  void Reset() override {}
  void BeginReport(std::string_view) override {}
  bool Write(std::string_view bytes) override {
    printed.append(bytes);
    return true;
  }
  bool FinishReport() override { return true; }

  std::string printed;
};

}  // namespace

// The reports follow one another as they would on paper.
void PrintReportsToStandardOutput(const PoolState& pool, StandingsReport report, int16_t person) {
  StandardOutputPrinter printer;
  UsePrinterDevice(printer);
  if (report == StandingsReport::Every || report == StandingsReport::Leaders)
    PrintPoolLeaders(pool);
  if (report == StandingsReport::Every || report == StandingsReport::Scorers) PrintTopScorers(pool);
  const bool everyone = report == StandingsReport::People && person == 0;
  if (everyone || person != 0) {
    const PickPlayers picks(pool);  // only the person reports need them
    const int16_t first = everyone ? int16_t{1} : person;
    const int16_t last = everyone ? pool.personCount : person;
    for (int16_t one = first; one <= last; ++one) PrintPersonReport(pool, picks, one);
  }
  ForgetPrinter();
  // A failed write shows in the stream's error state, checked at the end.
  std::fwrite(printer.printed.data(), 1, printer.printed.size(), stdout);
}
