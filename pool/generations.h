#pragma once
// The history of a pool: after every save that changes it, the pool as saved is also kept
// as one generation in the folder history/ beside the pool files. A generation is a folder
// of its own, named by generation_names.h, holding copies of the four files exactly as
// saved (so that anything that reads a pool folder reads one as it is) and the note of
// generation_note.h. Copies, not links: whatever later writes the live files in place
// leaves every generation as it was.
//
// A generation is written under a hidden temporary name (".<name>.partial"), each file
// synced, then renamed into place and the history folder synced, so the history holds it
// whole or not at all; a temporary left by a program that died is removed by the next
// keeping. Nothing is ever pruned.
//
// One history/ is one season: the setup of a new pool moves the old folder aside whole,
// as history-<time of the setup>/, so that what the history reads never reaches across a
// setup.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pool/file_ops.h"
#include "pool/generation_names.h"
#include "pool/generation_note.h"
#include "pool/pool_image.h"

inline constexpr const char* kHistoryFolder = "history";

// What a save asks to be kept of it.
struct GenerationRequest {
  GenerationKind kind = GenerationKind::Saved;
  std::vector<std::string> changes;  // what a correction changed, a line each
  // A save against a deadline (the one made after a termination signal) begins keeping
  // only before this moment: the program must end within its grace, and a generation
  // left out is kept as found by the next save.
  std::optional<std::chrono::steady_clock::time_point> keepOnlyBefore;
  // A save made from the pool on disk with these fingerprints: when another program saved
  // over that pool meanwhile, it is refused (SaveOutcome::Changed), so that of two saves
  // at once neither replaces the other's change unseen.
  std::optional<PoolFingerprints> onlyOver;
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
// The generation's note, as ListSeason reads it into the list.
std::optional<GenerationNote> ReadNoteOf(FileOps& files, const StoredGeneration& generation);

// The generation a word names: its whole name, or its number in the season ("3" or
// "0003"); nullptr when none.
const StoredGeneration* FindGeneration(const std::vector<StoredGeneration>& season,
                                       std::string_view word);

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

// The pool a program has in memory is this one (it loaded it; a save notes what it saved),
// so that the generation it was made from can be named when it saves.
void NoteLoadedPool(const PoolState& pool);
// Nothing loaded, as at the start of a run.
void ForgetLoadedPool();

// Called after a save's commit point with the save's lock still held: `before` is the
// pool the save replaced, if there was one. Keeps `before` first when it is not the
// newest generation (kind found; after moving the season aside when its people, picks or
// roster are not the season's), starts a new season when the save is a setup's, then
// keeps `saved`. False when something could not be kept; the save stands either way,
// and the next save keeps the pool it finds on disk.
bool KeepGenerations(FileOps& files, const PoolImage& saved, const std::optional<PoolImage>& before,
                     const GenerationRequest& request, SaveTime now);
