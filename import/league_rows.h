#pragma once
// What a league statistics file says of its players, as its reader takes it: a row for
// each row of the file (an object of the summaries' data array, a line of a spreadsheet's
// export), before the rows of one player are put together. The readers know no pool; the
// import matches these rows to the pool's players.

#include <optional>
#include <string>
#include <vector>

#include "pool/pool_state.h"

struct LeagueRow {
  std::string playerId;  // the file's id of the player; empty where the file gives none
  std::string fullName;  // UTF-8 as the file has it, "Connor McDavid" (or first and last joined)
  std::string lastName;  // the file's last-name column; empty where it has none
  // Today's team codes as the file gives them, in capitals: one, or several for the totals
  // of a player over several teams ("TOR,EDM" gives two).
  std::vector<std::string> teams;
  // The row is the total of a player over several teams ("TOT", "2TM", "3TM"): where one
  // name has several rows in a file, it is taken alone.
  bool totalOfSeveral = false;
  // The counts the row holds, per category; none for a category the file holds no column
  // or field for (or the row leaves out).
  PerCategory<std::optional<int16_t>> counts;
  // Where the row stands, for a refusal that names it: "line 12", "data[11]".
  std::string where;
};

struct LeagueFile {
  std::vector<LeagueRow> rows;
  PerCategory<bool> holds;  // the categories the file has a column or field for
};

// A column a spreadsheet's header names that the reader's own table does not:
// --column HEADER=CATEGORY.
struct NamedColumn {
  std::string header;
  StatCategory category;
};
