#pragma once
// The small text file kept beside the four copied pool files of a generation: what kind
// of save made it, what a correction changed, the fingerprints of the four files, and the
// generation the saving program had loaded. One "key: value" line each, a change a line:
//
//   kind: correction
//   loaded: 20261222T214005.123Z-0003
//   fingerprints: 5d2c8e0e1f6a3b41 0b1c... (four, in file order, in hexadecimal)
//   change: Ann Lee (TOR): goals 10 -> 1
//   player: Leon Draisatl\tEDM\tLeon Draisaitl\tEDM

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pool/roster_record.h"
#include "store/save_protocol.h"

// Unknown is the kind of a generation kept by a later build, under a word this one does not
// know: the generation is as whole as any, and is shown by that word.
enum class GenerationKind {
  Setup,
  Update,
  Correction,
  Import,
  Undo,
  Restore,
  Found,
  Saved,
  Unknown
};

// The word the note and the history's list use for the kind; "?" for Unknown, whose word
// only the note has (KindWordOf).
std::string_view KindWord(GenerationKind kind);

struct GenerationNote {
  GenerationKind kind = GenerationKind::Saved;
  std::string unknownKind;  // the word of an Unknown kind, as the note gives it
  std::string loaded;       // empty when the saving program had loaded none
  PoolFingerprints fingerprints{};
  std::vector<std::string> changes;  // one line each; a line break in one is written as a blank
  // In the order the repairs were made, a line each: "player: ", "merged: " or "person: "
  // and the record's four fields apart by tabs, which no name the program takes holds;
  // names as stored, teams by their codes.
  std::vector<RosterRecord> roster;
  bool operator==(const GenerationNote&) const = default;
};

inline constexpr const char* kGenerationNoteName = "generation.txt";

// The word of the note's kind, an Unknown one's too.
std::string_view KindWordOf(const GenerationNote& note);

std::string NoteText(const GenerationNote& note);
// Refuses (nullopt) a text that lacks the kind or the fingerprints, or holds a line that is
// not "key: value" or a roster record that is not whole. A key it does not know is passed over: a
// later build may note more.
std::optional<GenerationNote> ParseNote(std::string_view text);
