// Where the reports of a run go, against a print scheduler of the test's own: the rules
// of printing/printer_spooler.h as one table. Each case is a fresh run of the printer
// menu on the program's own printer; every report is the top scorers of a full pool of
// 600 players (about 40 KB), chosen with the keys a user types.

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "printing/printed_reports.h"
#include "printing/printer_menu.h"
#include "printing/printer_spooler.h"
#include "printing/printer_stream.h"
#include "tests/printing/printing_fixture.h"
#include "tests/printing/private_scheduler.h"
#include "tests/printing/scoped_environment.h"
#include "tests/support/case_name.h"
#include "ui/keys.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kPrintFailed = "Error while printing. Please check printer.";

// What happens to the scheduler or its queue just before a report is chosen.
enum class Before {
  Nothing,
  StartScheduler,
  StopScheduler,
  FreezeScheduler,  // SIGSTOP: connections are taken, nothing is answered
  ThawScheduler,
  StopQueue,
  StartQueue,
  RejectJobs,
  RemoveQueue,  // a running scheduler with no destination at all
};

// Where the report chosen then must end up.
enum class Lands {
  InTheQueue,  // one job with exactly the report's bytes, nothing in LPT1.TXT
  InTheFile,   // appended to LPT1.TXT, no job
  Nowhere,     // not ready: nothing sent anywhere, no message, the menu back
  Refused,     // the job failed part way: the message, no job printed
};

struct Print {
  Before before;
  Lands lands;
};

struct PrintSystemCase {
  const char* what;
  const char* lpdest;   // null: not set
  const char* printer;  // null: not set
  bool schedulerAtStart;
  bool toolsOnPath;
  std::vector<std::string> configuration;  // extra lines of the scheduler's cupsd.conf
  std::vector<Print> prints;
};

void PrintTo(const PrintSystemCase& c, std::ostream* out) { *out << c.what; }

// One row per case, a line or two each.
// clang-format off
const PrintSystemCase kCases[] = {
    {"the default destination takes every report",
     nullptr, nullptr, true, true, {},
     {{Before::Nothing, Lands::InTheQueue}, {Before::Nothing, Lands::InTheQueue}}},
    {"PRINTER names the queue",
     nullptr, PrivateScheduler::kQueue, true, true, {},
     {{Before::Nothing, Lands::InTheQueue}}},
    {"LPDEST comes before PRINTER",
     PrivateScheduler::kQueue, "no-such-queue", true, true, {},
     {{Before::Nothing, Lands::InTheQueue}}},
    {"PRINTER naming a queue that does not exist gets nothing and nothing goes to the file",
     nullptr, "no-such-queue", true, true, {},
     {{Before::Nothing, Lands::Nowhere}, {Before::Nothing, Lands::Nowhere}}},
    {"a named queue with the scheduler down is not ready",
     nullptr, PrivateScheduler::kQueue, false, true, {},
     {{Before::Nothing, Lands::Nowhere}, {Before::StartScheduler, Lands::InTheQueue}}},
    {"the scheduler down at start and up later: the file first, then the queue",
     nullptr, nullptr, false, true, {},
     {{Before::Nothing, Lands::InTheFile}, {Before::StartScheduler, Lands::InTheQueue}}},
    {"a running scheduler without a destination: the file",
     nullptr, nullptr, true, true, {},
     {{Before::RemoveQueue, Lands::InTheFile}, {Before::Nothing, Lands::InTheFile}}},
    {"the print tools missing: the file",
     nullptr, nullptr, true, false, {},
     {{Before::Nothing, Lands::InTheFile}, {Before::Nothing, Lands::InTheFile}}},
    {"the known queue stopped or rejecting is not ready, and started again takes the next",
     nullptr, nullptr, true, true, {},
     {{Before::Nothing, Lands::InTheQueue},
      {Before::StopQueue, Lands::Nowhere},
      {Before::StartQueue, Lands::InTheQueue},
      {Before::RejectJobs, Lands::Nowhere}}},
    {"the scheduler gone after a report reached it: not ready, nothing in the file",
     nullptr, nullptr, true, true, {},
     {{Before::Nothing, Lands::InTheQueue}, {Before::StopScheduler, Lands::Nowhere},
      {Before::Nothing, Lands::Nowhere}}},
    {"the scheduler frozen after a report: not ready at the deadline, no job from it",
     nullptr, nullptr, true, true, {},
     {{Before::Nothing, Lands::InTheQueue},
      {Before::FreezeScheduler, Lands::Nowhere},
      {Before::Nothing, Lands::Nowhere},
      {Before::ThawScheduler, Lands::InTheQueue}}},
    {"the scheduler frozen before any report: not ready, not the file",
     nullptr, nullptr, true, true, {},
     {{Before::FreezeScheduler, Lands::Nowhere}, {Before::ThawScheduler, Lands::InTheQueue}}},
    {"a job refused part way shows the message",
     nullptr, nullptr, true, true, {"LimitRequestBody 10240"},
     {{Before::Nothing, Lands::Refused}}},
};
// clang-format on

class PrintSystemTest : public PoolFilesTest,
                        public ::testing::WithParamInterface<PrintSystemCase> {
 protected:
  void SetUp() override {
    PoolFilesTest::SetUp();
    // The scheduler's helpers run as lp, who must reach its folder.
    std::filesystem::permissions(".", std::filesystem::perms(0755));
    scheduler_.emplace(std::filesystem::current_path() / "scheduler", GetParam().configuration);
    thePool = FullPool();
    NotePoolInMemory();
    // The report as it must arrive, printed once on a recording printer.
    RecordingPrinter recorder;
    ScopedPrinterDevice recording(recorder);
    BeginPrintedReport("scorers");
    PrintTopScorers(thePool);
    EndPrintedReport();
    report_ = recorder.Bytes();
  }

  void Prepare(Before before) {
    switch (before) {
      case Before::Nothing:
        return;
      case Before::StartScheduler:
        ASSERT_TRUE(scheduler_->Start());
        return;
      case Before::StopScheduler:
        scheduler_->Stop();
        return;
      case Before::FreezeScheduler:
        scheduler_->Freeze();
        return;
      case Before::ThawScheduler:
        scheduler_->Thaw();
        return;
      case Before::StopQueue:
        ASSERT_TRUE(scheduler_->Admin({"cupsdisable", kQueue}));
        return;
      case Before::StartQueue:
        ASSERT_TRUE(scheduler_->Admin({"cupsenable", kQueue}));
        return;
      case Before::RejectJobs:
        ASSERT_TRUE(scheduler_->Admin({"cupsreject", kQueue}));
        return;
      case Before::RemoveQueue:
        ASSERT_TRUE(scheduler_->Admin({"lpadmin", "-x", kQueue}));
        return;
    }
  }

  // The top scorers chosen in the printer menu, then Esc (and a key for a message).
  void ChooseTheTopScorers(Lands lands) {
    backend.AddKeys({'2'});
    if (lands == Lands::Refused) backend.AddKeys({'x'});
    backend.AddKeys({kKeyEsc});
    const size_t before = backend.ScreensAtKeys().size();
    PrinterMenu();
    EXPECT_EQ(backend.KeysLeft(), 0u);
    // The screen at the key after the choice: the message, or the menu back.
    const ScreenBuffer& after = backend.ScreensAtKeys().at(before + 1).screen;
    EXPECT_EQ(RowText(after, 25, 2, 44) == kPrintFailed, lands == Lands::Refused);
  }

  static constexpr const char* kQueue = PrivateScheduler::kQueue;
  std::optional<PrivateScheduler> scheduler_;  // in the test's own folder
  std::string report_;
};

TEST_P(PrintSystemTest, EachReportLandsWhereTheRulesSay) {
  if (!PrivateScheduler::Installed()) GTEST_SKIP() << "no print scheduler is installed";
  const PrintSystemCase& c = GetParam();
  // Every print tool of the case reaches this scheduler only, until the case is over.
  ScopedVariable server("CUPS_SERVER", scheduler_->Socket().c_str());
  ScopedVariable home("HOME", std::filesystem::current_path().c_str());  // no lpoptions
  ScopedVariable lpdest("LPDEST", c.lpdest);
  ScopedVariable printerVariable("PRINTER", c.printer);
  if (c.schedulerAtStart) {
    ASSERT_TRUE(scheduler_->Start());
  }
  ScopedVariable path("PATH", c.toolsOnPath ? std::getenv("PATH") : "/nonexistent");
  SpoolerPrinter printer;
  ScopedPrinterDevice installed(printer);

  size_t queued = 0;
  std::string inTheFile;
  for (size_t step = 0; step < c.prints.size(); ++step) {
    SCOPED_TRACE("report " + std::to_string(step + 1));
    const Print& print = c.prints[step];
    ASSERT_NO_FATAL_FAILURE(Prepare(print.before));
    const Clock::time_point chosen = Clock::now();
    ChooseTheTopScorers(print.lands);
    // A scheduler that does not answer costs the deadline of a question or two, never
    // the minutes its own clients wait.
    EXPECT_LT(Clock::now() - chosen, 2 * kPrintToolDeadline + std::chrono::seconds(1));
    if (print.lands == Lands::InTheQueue) ++queued;
    if (print.lands == Lands::InTheFile) inTheFile += report_;
    scheduler_->WaitForIdleQueue();
    const std::vector<std::string> jobs = scheduler_->Jobs();
    ASSERT_EQ(jobs.size(), queued);
    if (print.lands == Lands::InTheQueue) {
      EXPECT_TRUE(jobs.back() == report_) << "the job's bytes";
    }
    const Bytes file = ReadWholeFile("LPT1.TXT");
    EXPECT_TRUE(std::string(file.begin(), file.end()) == inTheFile) << "LPT1.TXT";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintSystemTest, ::testing::ValuesIn(kCases), NamedByWhat());

}  // namespace
