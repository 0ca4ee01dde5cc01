#pragma once
// The history of a pool: after every save that changes it, the pool as saved is also kept
// as one generation in the folder history/ beside the pool files. A generation is a folder
// of its own, named by generation_names.h, holding copies of the four files exactly as
// saved (so that anything that reads a pool folder reads one as it is) and the note of
// generation_note.h. Copies, not links: whatever later writes the live files in place
// leaves every generation as it was.
//
// A generation is written under a hidden temporary name (".keeping.partial"), each file
// synced, then renamed into place and the history folder synced, so the history holds it
// whole or not at all; a temporary left by a program that died is removed by the next
// keeping. Nothing is ever pruned.
//
// Beside the generations, the hidden file .newest names the newest of them (and before
// them the season's first), a name a line in save order, replaced after each one is kept,
// so that a save or the standings' page need not list a long season to find them. It is
// only a hint: what reads it trusts it when its newest generation holds the pool on disk,
// and otherwise lists the season, which is always the truth.
//
// One history/ is one season: the setup of a new pool moves the old folder aside whole,
// as history-<time of the setup>/, so that what the history reads never reaches across a
// setup.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "season/generation_names.h"
#include "season/generation_note.h"
#include "store/file_ops.h"
#include "store/pool_image.h"

inline constexpr const char* kHistoryFolder = "history";
// The hint of the season's newest generations, in history/: the season's first, then so
// many of its newest, what a save and the standings' page need, whatever its length.
inline constexpr const char* kNewestHintName = ".newest";
inline constexpr size_t kHintedNewest = 15;

// What a save asks to be kept of it.
struct GenerationRequest {
  GenerationKind kind = GenerationKind::Saved;
  std::vector<std::string> changes;  // what a correction changed, a line each
  std::vector<RosterRecord> roster;  // what a repair of the roster did, for the note
  // A save against a deadline (the one made after a termination signal) begins keeping
  // only before this moment: the program must end within its grace, and a generation
  // left out is kept as found by the next save.
  std::optional<std::chrono::steady_clock::time_point> keepOnlyBefore;
  // The fingerprints of the pool on disk the saved one was made from (the one its program
  // loaded or saved last), whose generation the note names; none for a pool made afresh.
  std::optional<PoolFingerprints> madeFrom;
};

struct StoredGeneration {
  std::string name;  // the folder's name in history/
  GenerationName parsed;
  std::optional<GenerationNote> note;  // none when the note is missing or unreadable
};

// This season's generations in save order; an empty list where there is no history yet.
// None when history/ is there but cannot be listed.
std::optional<std::vector<StoredGeneration>> ListSeason(FileOps& files);
// The same list from the folder's names alone, no note read: what needs the notes of a
// few generations of a long season reads those with ReadNoteOf.
std::optional<std::vector<StoredGeneration>> ListSeasonNames(FileOps& files);
// The names the hint holds, in save order; none when it is missing or spoilt. Whether the
// season ends with its last is for the reader to tell.
std::optional<std::vector<std::string>> ReadSeasonHint(FileOps& files);
// The generation's note, as ListSeason reads it into the list.
std::optional<GenerationNote> ReadNoteOf(FileOps& files, const StoredGeneration& generation);

// The generation a word names: its whole name, or its number in the season ("3" or
// "0003"); nullptr when none.
const StoredGeneration* FindGeneration(const std::vector<StoredGeneration>& season,
                                       std::string_view word);

// The season's generations newest first, taken one at a time from the folder's names, for
// what needs only the newest few of a long season (a save's keeping, the standings' page):
// they are found without an entry made for every generation and all of them sorted.
class NewestFirst {
 public:
  // None when history/ is there but cannot be listed; an empty season where there is none.
  static std::optional<NewestFirst> List(FileOps& files);
  // The same from the names of history/, listed already.
  static NewestFirst Of(std::vector<std::string> names);
  // The next older generation, without its note; none after the oldest.
  std::optional<StoredGeneration> Next();
  // The generation a word names, as FindGeneration finds it, among all of the season.
  std::optional<StoredGeneration> Named(std::string_view word) const;
  // Those numbered after `sequence`, among all of the season, in save order, without their
  // notes.
  std::vector<StoredGeneration> After(int sequence) const;

 private:
  struct Listed {
    GenerationName parsed;
    size_t name;  // in names_
  };
  StoredGeneration Entry(const Listed& generation) const;
  // The order of the heap, by number: whether the first of generations_ is the older.
  auto Older() const {
    return [this](size_t a, size_t b) {
      return generations_[a].parsed.sequence < generations_[b].parsed.sequence;
    };
  }

  std::vector<std::string> names_;   // the folder's, as listed
  std::vector<Listed> generations_;  // those that are generations, as listed
  std::vector<size_t> heap_;         // of generations_ not yet taken, newest on top
};

enum class GenerationRead { Whole, Damaged };

// The copy of the pool into image. Damaged when the note is unreadable, or a file is
// missing, of the wrong size or does not match its fingerprint: such a generation is
// never to be put back.
GenerationRead ReadGeneration(FileOps& files, const StoredGeneration& generation, PoolImage& image);
// The same copy without the check of its fingerprints, for a reader that makes them
// together with others (FingerprintsOf two images) and checks them with IsWhole. False
// when the note is unreadable, or a file is missing or of the wrong size.
bool ReadGenerationFiles(FileOps& files, const StoredGeneration& generation, PoolImage& image);
// Whether the copy of these fingerprints is the one the generation's note promises.
bool IsWhole(const StoredGeneration& generation, const PoolFingerprints& fingerprints);

// Why the history could not keep a generation: what could not be done to which file or
// folder, and the system's error for it.
struct KeepProblem {
  std::string name;    // relative to the pool's folder; empty when it is about no file
  std::string failed;  // "cannot be made", "is a symbolic link, which is never followed"
  int error = 0;       // an errno value; 0 when the words say it all
  // "history/.x.partial cannot be removed: Permission denied"
  std::string Text() const;
};

// What the keeping of one save did.
struct KeptGenerations {
  // The pool the save replaced was not the season's newest generation, so it was to be
  // kept first, as found: `replaced` when it was, `whyReplacedNot` when not.
  bool replacedNotInHistory = false;
  std::optional<StoredGeneration> replaced;
  std::optional<KeepProblem> whyReplacedNot;
  // The saved pool's generation, or why there is none: one of the two after a save.
  std::optional<StoredGeneration> saved;
  std::optional<KeepProblem> whySavedNot;
};

// The history's part of one save, taken with the save's lock held, in this order: before
// the commit point, the pool the save replaces is kept when it is not the newest
// generation (kind found; after moving the season aside when it is not of the season, as
// OfTheSeason of pool/season_roster.h tells), so that it is in the history before anything can lose
// it; after the commit point, a setup starts a new season and the saved pool is kept. Whatever
// cannot be kept, the save goes ahead and stands; the next save keeps the pool it finds.
// Of the season it reads the newest generation, whatever the season's length, found by the
// hint or, when that is not to be trusted, by one listing of history/.
class GenerationKeeping {
 public:
  GenerationKeeping(FileOps& files, const GenerationRequest& request, SaveTime now);
  // Before the commit, with the pool on disk, if there is one (nullptr otherwise).
  void KeepReplaced(const PoolImage* before);
  // After the commit, with the pool now saved.
  void KeepSaved(const PoolImage& saved);
  const KeptGenerations& Kept() const { return kept_; }

 private:
  // The history made ready and the season's newest generation found, once; false when that
  // cannot be done. The hint is tried only for the pool on disk, `before`.
  bool Ready(const PoolImage* before);
  // Whether keeping may still begin, by the request's deadline.
  bool TimeLeft();

  FileOps& files_;
  const GenerationRequest& request_;
  SaveTime now_;
  bool ready_ = false;
  std::optional<StoredGeneration> newest_;
  std::vector<std::string> hinted_;      // the names the hint is to hold
  std::optional<KeepProblem> unusable_;  // why nothing more can be kept by this save
  KeptGenerations kept_;
};

// What a save would meet in the history now, tried as it would be tried under the pool's
// lock (the left temporaries removed, a temporary made and removed again); none when all
// went well or it cannot be told (the lock is busy, or there is no history yet).
std::optional<KeepProblem> TryKeeping(FileOps& files);
