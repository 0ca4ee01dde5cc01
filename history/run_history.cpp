#include "history/run_history.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "cli/complaint.h"
#include "cli/pool_change.h"
#include "cli/standard_output.h"
#include "history/repairs.h"
#include "history/roster_repairs.h"
#include "history/season_text.h"
#include "pool/pool_state.h"
#include "season/damaged_generation.h"
#include "season/generations.h"
#include "season/season.h"
#include "season/season_save.h"
#include "season/unsaved_pools.h"
#include "store/file_ops.h"
#include "store/pool_files.h"
#include "store/pool_image.h"
#include "store/pool_lock.h"
#include "store/save_protocol.h"
#include "store/saved_pool_look.h"
#include "text/safe_text.h"
#include "text/utf8.h"

namespace {

std::optional<Season> SeasonOrComplaint(SeasonNotes notes, int& status) {
  std::optional<Season> season = ReadSeason(notes);
  if (!season)
    status = Complain("the history of this pool cannot be read (history/)", kHistoryNoUsablePool);
  return season;
}

// Saves `pool`, made from the live pool `madeFrom`, as a new generation of that kind, and
// says which. `roster`: the repairs of the roster that lead from the live pool to it.
int SaveAndSay(const PoolState& pool, GenerationKind kind, const std::vector<std::string>& changes,
               const PoolFingerprints& madeFrom, std::vector<RosterRecord> roster = {}) {
  GenerationRequest request;
  request.kind = kind;
  request.changes = changes;
  request.roster = std::move(roster);
  return SaveAndSay(pool, std::move(request), madeFrom);
}

// Fitted to the terminal it is shown on; whole where a script may read it.
ListLayout LayoutOf(const HistoryRequest& request) {
  return !request.names && StandardOutputIsATerminal() ? ListLayout::Fitted : ListLayout::Whole;
}

// When the live pool is not the season's newest generation, a line that says so, and what
// keeps a save from keeping it when a try of what a save would do tells.
std::string NotKeptLine(const Season& season) {
  const std::unique_ptr<PoolState> live = std::make_unique<PoolState>();
  const PoolRead read = ReadPoolWithoutWriting(*live);
  if (read.outcome != ReadOutcome::Read) return {};
  const SeasonEntry& newest = season.back();
  if (IsWhole(newest, read.fingerprints)) return {};
  const std::optional<KeepProblem> problem = TryKeeping(TheFileOps());
  return "The pool on disk is not kept in the history: nothing was kept since generation " +
         std::to_string(newest.parsed.sequence) + " (" + SavedAt(newest) + ")" +
         (problem ? "; a save cannot keep it now: " + SafeText(problem->Text()) + "."
                  : "; the next save keeps it first.");
}

// A line for each pool a run kept aside when it could not save over another's save.
void SayKeptAside() {
  for (const std::string& folder : ListUnsavedPools(TheFileOps()))
    Say("Kept aside, not saved: " + SafeText(folder) + " (restore takes it)\n");
}

// A line of the list's own after the generations, broken at blanks on a terminal as the
// generations' lines are fitted to it.
void SayAsListed(ListLayout layout, const std::string& line) {
  if (line.empty()) return;
  Say(layout == ListLayout::Fitted ? WrappedUtf8(line, kTerminalColumns) : line + "\n");
}

int List(const HistoryRequest& request) {
  const ListLayout layout = LayoutOf(request);
  int status = kHistoryDone;
  const std::optional<Season> season = SeasonOrComplaint(SeasonNotes::Every, status);
  if (!season) return status;
  if (season->empty()) {
    const std::unique_ptr<PoolState> pool = std::make_unique<PoolState>();
    if (ReadPoolWithoutWriting(*pool).outcome == ReadOutcome::NoPool)
      return Complain(kNoPoolMessage, kHistoryNoUsablePool);
    const std::optional<KeepProblem> problem = TryKeeping(TheFileOps());
    const std::string none = "No generation is kept here yet";
    SayAsListed(layout,
                problem
                    ? none + ", and a save cannot keep one now: " + SafeText(problem->Text()) + "."
                    : none + ": the next save of the pool keeps the first.");
  } else {
    PoolsInSeasonOrder pools(*season);
    Say(SeasonList(*season, layout, std::ref(pools)));
    SayAsListed(layout, NotKeptLine(*season));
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
    status = Complain(DamagedGenerationMessage(entry->name), kHistoryNoUsablePool);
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
  PoolState livePool;
  PoolFingerprints live;
  if (const std::string problem = LoadLivePool(livePool, live); !problem.empty())
    return Complain(problem, kHistoryNoUsablePool);
  int status = kHistoryDone;
  std::optional<Season> season = SeasonOrComplaint(SeasonNotes::None, status);
  if (!season) return status;
  const bool undo = request.verb == HistoryVerb::Undo;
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
  // What reads the season next follows the players and people from the pool replaced to
  // the one put back. A live pool the history lacks is kept first, as found: of the repairs
  // that made it nothing is known, and it is taken for the newest.
  std::vector<RosterRecord> roster = RosterRecordsBetween(*season, season->back(), *entry);
  return SaveAndSay(*pool, undo ? GenerationKind::Undo : GenerationKind::Restore,
                    {"put back generation " + which}, live, std::move(roster));
}

// The folder a word names as a pool kept aside ("unsaved-20270102T165347Z", also with
// the slash a shell's completion adds); empty when it names none.
std::string KeptAsideFolderNamed(std::string_view word) {
  if (word.ends_with('/')) word.remove_suffix(1);
  return IsUnsavedFolderName(word) ? std::string(word) : std::string();
}

// restore of a pool kept aside: its four files become the live pool, as a generation's do.
int PutBackKeptAside(const HistoryRequest& request) {
  PoolState livePool;
  PoolFingerprints live;
  if (const std::string problem = LoadLivePool(livePool, live); !problem.empty())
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
  if (FingerprintsOf(image) == live) {
    Say("The pool is already the one in " + folder + ": nothing changed.\n");
    return kHistoryDone;
  }
  return SaveAndSay(pool, GenerationKind::Restore, {"put back the pool kept aside in " + folder},
                    live);
}

// The repair a command line asks for, made on `pool`.
RepairOutcome RepairAsked(PoolState& pool, const HistoryRequest& request) {
  const std::vector<std::string>& words = request.operands;
  switch (request.verb) {
    case HistoryVerb::Correct:
      return CorrectCounts(pool, words[0], request.team, {words.begin() + 1, words.end()});
    case HistoryVerb::Reinstate:
    case HistoryVerb::Eliminate:
      return SetTeamInPlay(pool, words[0], request.verb == HistoryVerb::Reinstate);
    case HistoryVerb::RenamePlayer:
      return RenamePlayer(pool, words[0], request.team, words[1], request.merge);
    case HistoryVerb::MovePlayer:
      return MovePlayer(pool, words[0], request.team, *request.to, request.merge);
    case HistoryVerb::RenamePerson:
      return RenamePerson(pool, words[0], words[1]);
    case HistoryVerb::Replace:
      return ReplacePick(
          pool, {words[0], words[1], request.team, request.pick, *request.with, *request.to});
    case HistoryVerb::AddPerson:
      return AddPersonWithPicks(pool, words[0], {words.begin() + 1, words.end()});
    case HistoryVerb::RemovePerson:
      return RemovePerson(pool, words[0]);
    case HistoryVerb::List:
    case HistoryVerb::Show:
    case HistoryVerb::Undo:
    case HistoryVerb::Restore:
      break;  // not repairs: RunHistory runs them itself
  }
  return {};
}

// With --dry-run the plan is shown and nothing is saved.
int Repair(const HistoryRequest& request) {
  PoolState pool;
  PoolFingerprints live;
  if (const std::string problem = LoadLivePool(pool, live); !problem.empty())
    return Complain(problem, kHistoryNoUsablePool);
  const RepairOutcome outcome = RepairAsked(pool, request);
  if (!outcome.refusal.empty()) return Complain(outcome.refusal, kHistoryBadWords);
  if (outcome.changes.empty()) {
    Say("The pool is already so: nothing changed.\n");
    return kHistoryDone;
  }
  if (request.dryRun) {
    for (const std::string& change : outcome.changes) Say(change + "\n");
    Say("Nothing saved (--dry-run).\n");
    return kHistoryDone;
  }
  GenerationRequest keep;
  keep.kind = GenerationKind::Correction;
  keep.changes = outcome.changes;
  keep.roster = outcome.roster;
  return SaveAndSay(pool, std::move(keep), live);
}

}  // namespace

int RunHistory(const HistoryRequest& request) {
  switch (request.verb) {
    case HistoryVerb::List:
      return List(request);
    case HistoryVerb::Show:
      return Show(request);
    case HistoryVerb::Restore:
      if (!KeptAsideFolderNamed(request.operands[0]).empty())
        return OnTheLivePool([&] { return PutBackKeptAside(request); });
      return OnTheLivePool([&] { return PutBack(request); });
    case HistoryVerb::Undo:
      return OnTheLivePool([&] { return PutBack(request); });
    default:
      break;
  }
  return OnTheLivePool([&] { return Repair(request); });
}
