/*
 * Carries a change to the live pool from its reading to its save. LoadLivePool gives out the
 * fingerprints of what it read, SaveAndSay hands them to the save as the state the change was made
 * from, and OnTheLivePool runs the change again when the save finds another state. The function
 * given to it must therefore load the pool itself, so that each try starts from fresh
 * fingerprints.
 */
#include "cli/pool_change.h"

#include "cli/command_shell.h"
#include "cli/complaint.h"
#include "cli/standard_output.h"
#include "season/season_save.h"
#include "store/pool_files.h"
#include "store/saved_pool_look.h"
#include "text/safe_text.h"

namespace {

// Another program's load or save takes milliseconds; one that holds the lock this long is
// stopped or stuck. Shorter than the program's waits: a refusal here loses nothing typed,
// leaves the pool untouched, and the command can simply be run again.
constexpr int kSaveLockWaitMilliseconds = 3000;
constexpr std::string_view kUnfinishedSaveMessage =
    "the last save of this pool was cut short; start pucktally once in this directory to "
    "finish it, then try again";

}  // namespace

std::string LoadLivePool(PoolState& pool, PoolFingerprints& live) {
  const PoolRead read = ReadPoolWithoutWriting(pool);
  switch (read.outcome) {
    case ReadOutcome::Read:
      // Set on this path alone; after a problem, live is as the caller left it.
      live = read.fingerprints;
      return {};
    case ReadOutcome::NoPool:
      return std::string(kNoPoolMessage);
    case ReadOutcome::SaveUnfinished:
      return std::string(kUnfinishedSaveMessage);
    case ReadOutcome::Busy:
      return std::string(kBusyMessage);
    case ReadOutcome::Damaged:
      break;
  }
  return ReadFailureText(read.error);
}

int SaveAndSay(const PoolState& pool, GenerationRequest request, const PoolFingerprints& madeFrom,
               ChangesSaid said) {
  request.madeFrom = madeFrom;
  const SeasonSave save = SaveWithGeneration(pool, {kSaveLockWaitMilliseconds}, request, madeFrom);
  switch (save.saved.outcome) {
    case SaveOutcome::Saved:
      break;
    case SaveOutcome::Changed:
      // Returned without a complaint, since the next try may succeed.
      return kPoolChangedMeanwhile;
    case SaveOutcome::Busy:
      return Complain(kBusyMessage, kCommandFailed);
    case SaveOutcome::Failed:
      return Complain(SaveFailureText(save.saved.error), kCommandFailed);
  }
  // The pool itself is saved from here on, so a generation that could not be kept is told on
  // standard output and the status is still kCommandDone.
  const KeptGenerations& kept = save.kept;
  if (said == ChangesSaid::AfterTheSave)
    for (const std::string& change : request.changes) Say(change + "\n");
  if (kept.whyReplacedNot)
    Say("The pool it replaced, which the history did not hold, could not be kept: " +
        SafeText(kept.whyReplacedNot->Text()) + ".\n");
  if (kept.saved)
    Say("Saved; kept as generation " + std::to_string(kept.saved->parsed.sequence) + ", " +
        kept.saved->name + ".\n");
  else
    Say("Saved; its generation could not be kept: " + SafeText(kept.whySavedNot->Text()) + ".\n");
  return kCommandDone;
}

int OnTheLivePool(const std::function<int()>& change) {
  // A status other than kPoolChangedMeanwhile ends the tries, a failure included: a save that
  // found the lock held has already waited and complained.
  for (int tries = 0; tries < kTriesOverOthersSaves; ++tries)
    if (const int status = change(); status != kPoolChangedMeanwhile) return status;
  return Complain(kBusyMessage, kCommandFailed);
}
