#pragma once
// The league statistics service's summaries as JSON: an object whose data array holds one
// object per player, a skater's ("skaterFullName", "goals", "ppGoals", ...) or a
// goalie's ("goalieFullName", "shutouts", ...).

#include <string_view>

#include "import/league_file.h"

// A row is an object of the data array ("data[11]"). A count field that is missing or
// null gives no count; a field of another type, or JSON of another shape, is refused,
// naming the field.
LeagueFileReading ReadLeagueJson(std::string_view text);
