#pragma once
// The rows a reader gives, each as one line of text, so that a case's table says what
// the reader must give as plainly as the file it reads.

#include <string>
#include <vector>

#include "import/league_rows.h"

// "line 2: #8478402 Connor McDavid [McDavid] (EDM): assists 20 goals 12": the row's
// place, its id, name, last name and teams ("total of several" for a total row), then its
// counts in storage order.
std::vector<std::string> RowsText(const LeagueFile& file);
// The categories the file holds, in storage order: "assists goals".
std::string HoldsText(const LeagueFile& file);
