#pragma once
// The standings of a pool as plain tables, the one layout that every shared
// form (CSV, the web page) writes out: the people and players in the order of the ranked
// lists, the counts of the enabled categories in display order, every text in UTF-8.

#include <cstdint>
#include <string>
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
};

struct TableRow {
  std::vector<std::string> cells;  // one a column
  bool eliminated = false;         // the player's team is out of the playoffs
};

struct Table {
  std::vector<TableColumn> columns;
  std::vector<TableRow> rows;
};

// What the leaders show beside the totals: the ranks that people with equal totals
// share (the page's), and each person's movement since an earlier pool of the season.
struct LeadersShown {
  bool sharedRanks = false;
  const OneBased<PersonMovement, kMaxPersons>* movement = nullptr;
};

// Rank, Name, Points: every person, best first; with a movement, Change ("up 2",
// "down 1", "same", "new") and Gained after them. Ranks number the rows one by one as
// the printed list does, unless they are shared.
Table LeadersTable(const PoolState& pool, const LeadersShown& shown = {});
// Rank, Team (its code), Team Name, Player, the counts, Points, Active: every player, best first.
Table ScorersTable(const PoolState& pool);
// Pick, Team, Team Name, Player, the counts, Points, Active: one person's picks in their
// order, players being the pool's pick players. A pick without its player (only a
// damaged pool has one) has no counts.
Table PicksTable(const PoolState& pool, const PickPlayers& players, int16_t person);
// Person and then the columns of PicksTable: every pick of every person, in pool order.
Table PeopleTable(const PoolState& pool);
