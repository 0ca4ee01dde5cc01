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

// What a repair of the roster did to one player or one person, in a line of the note that a
// program reads back: what compares the generations of a season follows its players by
// name and team, and its people by number, through these. The fields are apart by tabs,
// which no name the program takes holds; names as stored, teams by their codes.
//
//   player: OLD NAME  OLD TEAM  NEW NAME  NEW TEAM   renamed, moved to another team, or both
//   merged: OLD NAME  OLD TEAM  NAME  TEAM           became one with a player already there,
//                                                    whose counts he keeps
//   person: NUMBER BEFORE  NUMBER AFTER  OLD NAME  NEW NAME
//                                                    renamed (3 and 3), added (0 and 9: a new
//                                                    person is the last), removed (4 and 0)
//
// The other people keep their order: after a removal those behind move up one.
struct RosterRecord {
  enum class Kind { Player, Merged, Person };
  Kind kind = Kind::Player;
  std::string nameBefore, nameAfter;
  int16_t teamBefore = 0, teamAfter = 0;      // a player's, 1 to 24
  int16_t numberBefore = 0, numberAfter = 0;  // a person's; 0 where he is not
  bool operator==(const RosterRecord&) const = default;
};

struct GenerationNote {
  GenerationKind kind = GenerationKind::Saved;
  std::string unknownKind;  // the word of an Unknown kind, as the note gives it
  std::string loaded;       // empty when the saving program had loaded none
  PoolFingerprints fingerprints{};
  std::vector<std::string> changes;  // one line each; a line break in one is written as a blank
  std::vector<RosterRecord> roster;  // in the order the repairs were made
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
