#include "dialogs/pool_file_dialogs.h"

#include <string>
#include <string_view>
#include <vector>

#include "season/run_pool_save.h"
#include "store/pool_files.h"
#include "ui/display_backend.h"
#include "ui/screen.h"

namespace {

constexpr std::string_view kWaitingNotice = "Pool files in use by another program.  Waiting...";
// A wait shorter than this passes unnoticed; a longer one looks like a hang without a word.
constexpr int kNoticeAfterMilliseconds = 500;

// Shows the waiting notice once the wait has lasted, and puts back what it covered.
class WaitOnScreen : public LockWaitObserver {
 public:
  bool Waiting(int waitedMilliseconds) override {
    waited_ = true;
    // The run ends on a termination once this load or save has returned (ShowProblem),
    // so that its own save never starts inside this one.
    if (Backend().TerminationCame()) return false;
    if (waitedMilliseconds >= kNoticeAfterMilliseconds && covered_.empty()) ShowNotice();
    NoteScreenChanged();  // keeps the display current through the wait
    return true;
  }

  void WaitEnded(bool /*lockHad*/) override {
    for (int i = 0; i < static_cast<int>(covered_.size()); ++i)
      TheScreen().At(kMessageColumn + i, kMenuMessageRow) = covered_[i];
    covered_.clear();
    NoteScreenChanged();
  }

  bool Waited() const { return waited_; }

 private:
  void ShowNotice() {
    for (int i = 0; i < static_cast<int>(kWaitingNotice.size()); ++i)
      covered_.push_back(TheScreen().At(kMessageColumn + i, kMenuMessageRow));
    WriteAt(kMessageColumn, kMenuMessageRow, kMessageColours, kWaitingNotice);
    Backend().Present(false);
  }

  bool waited_ = false;
  std::vector<Cell> covered_;
};

// Keys typed while the program seemed stuck were not typed at the message that follows,
// so none of them may dismiss it.
void ShowProblem(const WaitOnScreen& wait, std::string_view text) {
  // What a termination cut short is no problem to show: the run ends on it here, with the
  // screen as the wait left it, and the hang-up save tries again with the grace left.
  Backend().EndRunOnTermination();
  if (wait.Waited()) Backend().DropTypedKeys();
  ShowMessageAndWait(kMessageColumn, kMenuMessageRow, kMessageColours, text);
}

}  // namespace

std::string KeptAsideMessage(std::string_view folder) {
  return "Pool changed meanwhile: this run's pool kept in " + std::string(folder) + ".";
}

std::optional<PoolFingerprints> LoadPoolShowingProblems(PoolState& loaded) {
  WaitOnScreen wait;
  const PoolRead read = LoadPoolFiles(loaded, {kLoadLockWaitMilliseconds, &wait});
  switch (read.outcome) {
    case ReadOutcome::Read:
      return read.fingerprints;
    case ReadOutcome::NoPool:
      ShowProblem(wait, kNoPoolMessage);
      return std::nullopt;
    case ReadOutcome::Damaged:
    case ReadOutcome::SaveUnfinished:  // cannot be finished where nothing may be written
    case ReadOutcome::Busy:
      break;
  }
  ShowProblem(wait, kReadErrorMessage);
  return std::nullopt;
}

bool SavePoolShowingProblems(int lockWaitMilliseconds, const GenerationRequest* keep) {
  WaitOnScreen wait;
  const RunSave saved = SaveRunPool(thePool, {lockWaitMilliseconds, &wait}, keep);
  switch (saved.outcome) {
    case RunSaveOutcome::Saved:
      return true;
    case RunSaveOutcome::KeptAside:
      ShowProblem(wait, KeptAsideMessage(saved.keptIn));
      return true;
    case RunSaveOutcome::Busy:
    case RunSaveOutcome::Failed:
      break;
  }
  ShowProblem(wait, kSaveErrorMessage);
  return false;
}
