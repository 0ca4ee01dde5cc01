#pragma once
// What both forms of a league statistics file hold in a row's values: a count, which is a
// whole number the pool can keep, and the team codes.

#include <cstdint>
#include <string>
#include <string_view>

#include "import/league_rows.h"

// The largest count a pool keeps: its integers are 16-bit.
constexpr int kLargestCount = 32767;

// A count, or why the value is none ("\"-3\" is negative"): problem is empty when count
// holds it.
struct CountReading {
  int16_t count = 0;
  std::string problem;
};

// The count of a whole number; written is the value as the file has it, for the problem.
CountReading CountOfWhole(long long value, std::string_view written);
// The count a cell's text gives (blanks around it set aside); the text is quoted in the
// problem. The caller takes a blank cell for no count before asking.
CountReading CountOfText(std::string_view text);

// A value or header of the file as a refusal shows it: its first few characters, each
// control byte as '?', so that the refusal stays one short line whatever the file holds.
std::string Shown(std::string_view text);
// The same within quotes.
std::string Quoted(std::string_view text);

// The row's teams from a team cell or field: codes separated by commas, in capitals. A
// total of several ("TOT", "2TM", "3TM") names no team: it marks the row instead.
void SetTeams(LeagueRow& row, std::string_view codes);

// The text without the blanks (spaces, tabs) at its ends.
std::string_view Trimmed(std::string_view text);
