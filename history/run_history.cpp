#include "history/run_history.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "history/repairs.h"
#include "history/season.h"
#include "history/season_text.h"
#include "pool/file_ops.h"
#include "pool/generations.h"
#include "pool/pool_files.h"
#include "pool/pool_image.h"
#include "pool/pool_lock.h"
#include "pool/pool_state.h"
#include "pool/save_protocol.h"
#include "pool/saved_pool_look.h"
#include "pool/unsaved_pools.h"
#include "ui/safe_text.h"
#include "ui/standard_output.h"

namespace {

// Another program's load or save takes milliseconds; one that holds the lock this long is
// stopped or stuck. Shorter than the program's waits: a refusal here loses nothing typed,
// leaves the pool untouched, and the command can simply be run again.
constexpr int kSaveLockWaitMilliseconds = 3000;
constexpr std::string_view kBusyMessage =
    "the pool is busy: another program is loading or saving it";
constexpr std::string_view kUnfinishedSaveMessage =
    "the last save of this pool was cut short; start pucktally once in this directory to "
    "finish it, then try again";

// What SaveAndSay returns when another program saved the pool after it was read: the
// work is done again on the pool that program saved.
constexpr int kPoolChangedMeanwhile = -1;
// Each program saves once, so a few more tries than programs at once always get through.
constexpr int kTries = 10;

// The line may hold words of the command line, a folder's name or a note's words.
int Complain(std::string_view text, int status) {
  const std::string safe = SafeText(text);
  std::fprintf(stderr, "%s: %s\n", kHistoryCommandName, safe.c_str());
  return status;
}

void Say(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

PoolFingerprints FingerprintsOfPool(const PoolState& pool) {
  PoolImage image;
  EncodePool(pool, image);
  return FingerprintsOf(image);
}

// Whether another program holds the pool's lock for a load or a save right now.
bool LockIsBusy() {
  FileOps& files = TheFileOps();
  const int handle = files.OpenForReading(kLockFile);
  if (handle < 0) return false;
  const bool busy = files.TryShareLock(handle) == LockAttempt::Busy;
  files.Close(handle);
  return busy;
}

// The live pool into thePool, read without writing anything; the problem otherwise.
std::string LoadLivePool() {
  PoolState pool;
  switch (ReadPoolWithoutWriting(pool)) {
    case SavedPool::Read: {
      thePool = pool;
      NoteLoadedPool(pool);
      return {};
    }
    case SavedPool::Absent:
      return std::string(kNoPoolMessage);
    case SavedPool::SaveUnfinished:
      return std::string(kUnfinishedSaveMessage);
    case SavedPool::Damaged:
      break;
  }
  return std::string(LockIsBusy() ? kBusyMessage : kReadErrorMessage);
}

std::optional<Season> SeasonOrComplaint(SeasonNotes notes, int& status) {
  std::optional<Season> season = ReadSeason(notes);
  if (!season)
    status = Complain("the history of this pool cannot be read (history/)", kHistoryNoUsablePool);
  return season;
}

// Saves thePool, made from the live pool `madeFrom`, as a new generation of that kind, and
// says which.
int SaveAndSay(GenerationKind kind, const std::vector<std::string>& changes,
               const PoolFingerprints& madeFrom) {
  GenerationRequest request;
  request.kind = kind;
  request.changes = changes;
  request.onlyOver = madeFrom;
  KeptGenerations kept;
  switch (SavePoolFiles(thePool, {kSaveLockWaitMilliseconds}, &request, &kept)) {
    case SaveOutcome::Saved:
      break;
    case SaveOutcome::Changed:
      return kPoolChangedMeanwhile;
    case SaveOutcome::Busy:
      return Complain(kBusyMessage, kHistoryNoUsablePool);
    case SaveOutcome::Failed:
      return Complain("the pool could not be saved: " + std::string(kSaveErrorMessage),
                      kHistoryNoUsablePool);
  }
  for (const std::string& change : changes) Say(change + "\n");
  if (kept.whyReplacedNot)
    Say("The pool it replaced, which the history did not hold, could not be kept: " +
        SafeText(kept.whyReplacedNot->Text()) + ".\n");
  if (kept.saved)
    Say("Saved; kept as generation " + std::to_string(kept.saved->parsed.sequence) + ", " +
        kept.saved->name + ".\n");
  else
    Say("Saved; its generation could not be kept: " + SafeText(kept.whySavedNot->Text()) + ".\n");
  return kHistoryDone;
}

// Fitted to the terminal it is shown on; whole where a script may read it.
ListLayout LayoutOf(const HistoryRequest& request) {
  return !request.names && StandardOutputIsATerminal() ? ListLayout::Fitted : ListLayout::Whole;
}

// When the live pool is not the season's newest generation, a line that says so, and what
// keeps a save from keeping it when a try of what a save would do tells.
std::string NotKeptLine(const Season& season) {
  const std::unique_ptr<PoolState> live = std::make_unique<PoolState>();
  if (ReadPoolWithoutWriting(*live) != SavedPool::Read) return {};
  const SeasonEntry& newest = season.back();
  if (newest.note && newest.note->fingerprints == FingerprintsOfPool(*live)) return {};
  const std::optional<KeepProblem> problem = TryKeeping(TheFileOps());
  return "The pool on disk is not kept in the history: nothing was kept since generation " +
         std::to_string(newest.parsed.sequence) + " (" + SavedAt(newest) + ")" +
         (problem ? "; a save cannot keep it now: " + SafeText(problem->Text()) + ".\n"
                  : "; the next save keeps it first.\n");
}

// A line for each pool a run kept aside when it could not save over another's save.
void SayKeptAside() {
  for (const std::string& folder : ListUnsavedPools(TheFileOps()))
    Say("Kept aside, not saved: " + SafeText(folder) + " (restore takes it)\n");
}

int List(const HistoryRequest& request) {
  int status = kHistoryDone;
  const std::optional<Season> season = SeasonOrComplaint(SeasonNotes::Every, status);
  if (!season) return status;
  if (season->empty()) {
    const std::unique_ptr<PoolState> pool = std::make_unique<PoolState>();
    if (ReadPoolWithoutWriting(*pool) == SavedPool::Absent)
      return Complain(kNoPoolMessage, kHistoryNoUsablePool);
    const std::optional<KeepProblem> problem = TryKeeping(TheFileOps());
    Say(problem ? "No generation is kept here yet, and a save cannot keep one now: " +
                      SafeText(problem->Text()) + ".\n"
                : "No generation is kept here yet: the next save of the pool keeps the first.\n");
  } else {
    PoolsInSeasonOrder pools(*season);
    Say(SeasonList(*season, LayoutOf(request), std::ref(pools)));
    Say(NotKeptLine(*season));
  }
  SayKeptAside();
  return kHistoryDone;
}

// The generation a word names, its note and its pool read, whole; nullptr after the
// complaint.
SeasonEntry* WholeGeneration(Season& season, std::string_view word, PoolState& pool, int& status) {
  SeasonEntry* entry = FindEntry(season, word);
  if (entry == nullptr) {
    status = Complain("unknown generation '" + std::string(word) + "' (see pucktally-history list)",
                      kHistoryBadWords);
    return nullptr;
  }
  ReadNoteInto(*entry);
  if (!ReadPoolOf(*entry, pool)) {
    status = Complain(
        "generation " + entry->name + " is damaged: its files do not match its fingerprints",
        kHistoryNoUsablePool);
    return nullptr;
  }
  return entry;
}

// Of the season only the generation shown and the one before it are read.
int Show(const HistoryRequest& request) {
  int status = kHistoryDone;
  std::optional<Season> season = SeasonOrComplaint(SeasonNotes::None, status);
  if (!season) return status;
  if (season->empty()) return Complain("no generation is kept here yet", kHistoryNoUsablePool);
  const std::string word = request.operands.empty() ? season->back().name : request.operands[0];
  const std::unique_ptr<PoolState> pool = std::make_unique<PoolState>(),
                                   before = std::make_unique<PoolState>();
  SeasonEntry* entry = WholeGeneration(*season, word, *pool, status);
  if (entry == nullptr) return status;
  bool beforeWhole = false;
  if (entry != &season->front()) {
    SeasonEntry& earlier = entry[-1];
    ReadNoteInto(earlier);
    beforeWhole = ReadPoolOf(earlier, *before);
  }
  Say(GenerationDetail(*season, *entry, *pool, beforeWhole ? before.get() : nullptr));
  return kHistoryDone;
}

// undo and restore: the pool of a generation becomes the live pool again.
int PutBack(const HistoryRequest& request) {
  if (const std::string problem = LoadLivePool(); !problem.empty())
    return Complain(problem, kHistoryNoUsablePool);
  int status = kHistoryDone;
  std::optional<Season> season = SeasonOrComplaint(SeasonNotes::None, status);
  if (!season) return status;
  const bool undo = request.verb == HistoryVerb::Undo;
  const PoolFingerprints live = FingerprintsOfPool(thePool);
  std::string word;
  if (undo) {
    // A live pool the history does not end with is the newest: it is kept as found first.
    if (!season->empty()) ReadNoteInto(season->back());
    const bool liveIsNewest =
        !season->empty() && season->back().note && season->back().note->fingerprints == live;
    const size_t back = liveIsNewest ? 2 : 1;
    if (season->size() < back)
      return Complain("nothing to undo: no earlier generation in this season",
                      kHistoryNoUsablePool);
    word = (*season)[season->size() - back].name;
  } else {
    word = request.operands[0];
  }
  const std::unique_ptr<PoolState> pool = std::make_unique<PoolState>();
  const SeasonEntry* entry = WholeGeneration(*season, word, *pool, status);
  if (entry == nullptr) return status;
  const std::string which = std::to_string(entry->parsed.sequence) + ", " + entry->name + " (" +
                            SafeText(KindWordOf(*entry->note)) + " of " + SavedAt(*entry) + ")";
  if (entry->note->fingerprints == live) {
    Say("The pool is already generation " + which + ": nothing changed.\n");
    return kHistoryDone;
  }
  thePool = *pool;
  return SaveAndSay(undo ? GenerationKind::Undo : GenerationKind::Restore,
                    {"put back generation " + which}, live);
}

// The folder a word names as a pool kept aside ("unsaved-20270102T165347Z", also with
// the slash a shell's completion adds); empty when it names none.
std::string KeptAsideFolderNamed(std::string_view word) {
  if (word.ends_with('/')) word.remove_suffix(1);
  return IsUnsavedFolderName(word) ? std::string(word) : std::string();
}

// restore of a pool kept aside: its four files become the live pool, as a generation's do.
int PutBackKeptAside(const HistoryRequest& request) {
  if (const std::string problem = LoadLivePool(); !problem.empty())
    return Complain(problem, kHistoryNoUsablePool);
  const std::string folder = KeptAsideFolderNamed(request.operands[0]);
  FileOps& files = TheFileOps();
  if (files.Find(folder) != Presence::Present)
    return Complain("unknown generation '" + request.operands[0] + "' (see pucktally-history list)",
                    kHistoryBadWords);
  PoolImage image;
  PoolState pool;
  if (!ReadUnsavedPool(files, folder, image) || !DecodePool(image, pool))
    return Complain(folder + " does not hold the four files of a whole pool", kHistoryNoUsablePool);
  const PoolFingerprints live = FingerprintsOfPool(thePool);
  if (FingerprintsOf(image) == live) {
    Say("The pool is already the one in " + folder + ": nothing changed.\n");
    return kHistoryDone;
  }
  thePool = pool;
  return SaveAndSay(GenerationKind::Restore, {"put back the pool kept aside in " + folder}, live);
}

int Repair(const HistoryRequest& request) {
  if (const std::string problem = LoadLivePool(); !problem.empty())
    return Complain(problem, kHistoryNoUsablePool);
  const PoolFingerprints live = FingerprintsOfPool(thePool);
  const RepairOutcome outcome =
      request.verb == HistoryVerb::Correct
          ? CorrectCounts(request.operands[0], request.team,
                          {request.operands.begin() + 1, request.operands.end()})
          : SetTeamInPlay(request.operands[0], request.verb == HistoryVerb::Reinstate);
  if (!outcome.refusal.empty()) return Complain(outcome.refusal, kHistoryBadWords);
  if (outcome.changes.empty()) {
    Say("The pool is already so: nothing changed.\n");
    return kHistoryDone;
  }
  return SaveAndSay(GenerationKind::Correction, outcome.changes, live);
}

// A change made on the live pool, made again while another program's save got in between.
int OnTheLivePool(int (*change)(const HistoryRequest&), const HistoryRequest& request) {
  for (int tries = 0; tries < kTries; ++tries)
    if (const int status = change(request); status != kPoolChangedMeanwhile) return status;
  return Complain(kBusyMessage, kHistoryNoUsablePool);
}

}  // namespace

int RunHistory(const HistoryRequest& request) {
  if (chdir(request.directory.c_str()) != 0)
    return Complain(request.directory + ": " + std::strerror(errno), kHistoryNoUsablePool);
  switch (request.verb) {
    case HistoryVerb::List:
      return List(request);
    case HistoryVerb::Show:
      return Show(request);
    case HistoryVerb::Restore:
      if (!KeptAsideFolderNamed(request.operands[0]).empty())
        return OnTheLivePool(PutBackKeptAside, request);
      return OnTheLivePool(PutBack, request);
    case HistoryVerb::Undo:
      return OnTheLivePool(PutBack, request);
    case HistoryVerb::Correct:
    case HistoryVerb::Reinstate:
    case HistoryVerb::Eliminate:
      break;
  }
  return OnTheLivePool(Repair, request);
}
