#pragma once
// The standings of a pool as plain tables, the one layout that every shared
// form (CSV, the web page) writes out: the people and players in the order of the ranked
// lists, the counts of the enabled categories in display order, every text in UTF-8.
// A table is made a row at a time and handed to a writer as it is made, so that the
// largest pool's tables are never held whole.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pool/person_movement.h"
#include "pool/player_lookup.h"
#include "pool/pool_state.h"

// What a narrow screen (a phone's) does with a column, where a table of every column
// would not fit: shows it, leaves it out, or shows each of its cells under the row's
// name, as the column's title and the cell. The CSV has every column all the same.
enum class OnNarrowScreen { Shown, Hidden, UnderName };

struct TableColumn {
  std::string title;
  bool numeric = false;  // counts, points and ranks line up on the right
  OnNarrowScreen narrow = OnNarrowScreen::Shown;
  bool rowName = false;  // the row's person or player, which UnderName cells go under
  // Words of the program's own (a team, yes or no, a movement), never a text someone typed:
  // the page writes them as they are.
  bool programWords = false;
};

// A row's cells are views of texts that last as long as the row: the tables below make
// each row of the pool's own texts and of room of their own that the next row reuses.
struct TableRow {
  std::vector<std::string_view> cells;  // one a column
  bool eliminated = false;              // the player's team is out of the playoffs
};

// A table held whole, as a test writes one out.
struct Table {
  std::vector<TableColumn> columns;
  std::vector<TableRow> rows;
};

// Where the rows of a table go as they are made, in order. The row handed over is only
// lent: its cells' texts are gone or changed once the next row is made.
class TableWriter {
 public:
  virtual void Row(const TableRow& row) = 0;

 protected:
  ~TableWriter() = default;
};

// What the leaders show beside the totals: the ranks that people with equal totals
// share (the page's), and each person's movement since an earlier pool of the season.
struct LeadersShown {
  bool sharedRanks = false;
  const OneBased<PersonMovement, kMaxPersons>* movement = nullptr;
};

// The columns of each table, which are known before any of its rows.
// Rank, Name, Points; with a movement, Change ("up 2", "down 1", "same", "new") and
// Gained after them.
std::vector<TableColumn> LeadersColumns(const LeadersShown& shown);
// Rank, Team (its code), Team Name, Player, the counts, Points, Active.
std::vector<TableColumn> ScorersColumns(const ScoringRules& rules);
// Pick, then the columns of the scorers after their Rank.
std::vector<TableColumn> PicksColumns(const ScoringRules& rules);
// Person, then the columns of PicksColumns.
std::vector<TableColumn> PeopleColumns(const ScoringRules& rules);

// The rows of each table, handed to `writer` one by one.
// Every person, best first. Ranks number the rows one by one as the printed list does,
// unless they are shared.
void WriteLeadersRows(const PoolState& pool, const LeadersShown& shown, TableWriter& writer);
// Every player, best first.
void WriteScorersRows(const PoolState& pool, TableWriter& writer);
// One person's picks in their order, players being the pool's pick players. A pick
// without its player (only a damaged pool has one) has no counts.
void WritePicksRows(const PoolState& pool, const PickPlayers& players, int16_t person,
                    TableWriter& writer);
// Every pick of every person, in pool order.
void WritePeopleRows(const PoolState& pool, TableWriter& writer);
