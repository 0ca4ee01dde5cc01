#pragma once
// The league's statistics as a spreadsheet exports them: CSV after RFC 4180 (quoted
// fields, doubled quotes, CR LF or LF line ends) with a header row that says what each
// column holds (import/csv_columns.h).

#include <string_view>
#include <vector>

#include "import/league_file.h"

// text: the file's bytes, valid UTF-8 without the byte-order mark. A row is named by the
// line it starts on ("line 12"), lines counted by their line feeds; a row without a name
// (a blank one, the league's totals) is none.
LeagueFileReading ReadLeagueCsv(std::string_view text,
                                const std::vector<NamedColumn>& extraColumns);
