#pragma once
// The league's players as the import counts them: the rows of every statistics file put
// together, player by player, and a baseline's totals taken off. A player is the file's id
// of him where it gives one, else his folded name; what the files cannot say for sure is
// refused or marked, never guessed.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "import/league_rows.h"
#include "import/player_matching.h"
#include "pool/pool_state.h"

// One league player, his rows of every file put together.
struct LeagueTotals {
  // What the matcher is given: his name as the first of his rows gives it, today's codes
  // of all his rows, each once.
  LeaguePlayer identity;
  std::string id;                          // the files' id of him; empty where none gives one
  std::string folded;                      // his folded name
  PerCategory<std::optional<int>> counts;  // his totals; none where no row of his has one
  PerCategory<std::string> fileOf;         // the file each total comes from
  // Rows of his name on several teams, with no id and no total row to say whether they are
  // one traded player or namesakes: "Sebastian Aho (CAR)", one each. Empty when told.
  std::vector<std::string> rowsNotToldApart;
};

// A statistics file as the reader took it, under the name it was given.
struct NamedLeagueFile {
  std::string name;
  LeagueFile league;
};

struct LeagueTotalsTaken {
  std::vector<LeagueTotals> players;  // in the order the files first give them
  PerCategory<bool> holds;            // the categories some file holds
};

// The files' rows put together: within a file, the rows of one player added up, his row
// that is the total of several teams taken alone; across files, a player's totals of
// different categories joined. The refusal names the file and the row, or the player and
// both files that give him one category.
std::variant<LeagueTotalsTaken, std::string> PutTogether(const std::vector<NamedLeagueFile>& files);

// The totals less the baseline's, player by player and category by category; the refusal
// names the player and both files where a total is below its baseline.
std::variant<LeagueTotalsTaken, std::string> TakeOff(LeagueTotalsTaken totals,
                                                     const LeagueTotalsTaken& baseline);

// Whether two of the league's players are one: the same id where both have one, else the
// same folded name.
bool SamePlayer(const LeagueTotals& a, const LeagueTotals& b);
