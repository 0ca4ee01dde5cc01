#pragma once
// What a repair of the roster did to one player or one person. A generation's note keeps
// these as lines a program reads back (season/generation_note.h), so that what compares
// the generations of a season follows its players by name and team, and its people by
// number, through them (pool/roster_mapping.h).
//
//   Player  OLD NAME  OLD TEAM  NEW NAME  NEW TEAM   renamed, moved to another team, or both
//   Merged  OLD NAME  OLD TEAM  NAME  TEAM           became one with a player already there,
//                                                    whose counts he keeps
//   Person  NUMBER BEFORE  NUMBER AFTER  OLD NAME  NEW NAME
//                                                    renamed (3 and 3), added (0 and 9: a new
//                                                    person is the last), removed (4 and 0)
//
// The other people keep their order: after a removal those behind move up one, and a
// person added before the last (one an undo of his removal brings back) moves those at
// his number and behind down one.

#include <cstdint>
#include <string>

struct RosterRecord {
  enum class Kind { Player, Merged, Person };
  Kind kind = Kind::Player;
  std::string nameBefore, nameAfter;          // as stored
  int16_t teamBefore = 0, teamAfter = 0;      // a player's, 1 to 24
  int16_t numberBefore = 0, numberAfter = 0;  // a person's; 0 where he is not
  bool operator==(const RosterRecord&) const = default;
};
