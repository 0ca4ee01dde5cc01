#pragma once
// What each column of a spreadsheet's header holds, found by its header as the sites that
// export the league's statistics spell it: "Player ID" as "playerId", "PPG" as "ppg".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/league_rows.h"

enum class ColumnMeaning { PlayerId, Name, FirstName, LastName, Team, Count };

struct ColumnRole {
  ColumnMeaning meaning;
  StatCategory category = StatCategory::Goals;  // for a count
};

// The role of each column of the header, none for a column the import does not use.
struct CsvColumns {
  std::vector<std::optional<ColumnRole>> roles;
  PerCategory<bool> holds;        // the categories a column gives
  bool firstAndLastName = false;  // the name is the first and last name joined
};

struct CsvColumnsReading {
  CsvColumns columns;
  std::string problem;  // why the header cannot be used; empty when it can
};

// The columns of the header's cells: the columns the commissioner names (--column) as
// named, the others by the table of known headers. Refused: two columns of one meaning,
// no name (a name column, or first and last name), no count at all.
CsvColumnsReading ColumnsOfHeader(const std::vector<std::string>& header,
                                  const std::vector<NamedColumn>& extraColumns);

// A header as it is matched: its ASCII letters and digits, in lower case, and every byte
// beyond ASCII as it is; blanks and punctuation set aside.
std::string FoldedHeader(std::string_view header);
