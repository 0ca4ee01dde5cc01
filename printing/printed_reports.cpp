#include "printing/printed_reports.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "dialogs/person_prompt.h"
#include "pool/enabled_categories.h"
#include "pool/player_lookup.h"
#include "pool/pool_state.h"
#include "pool/program_version.h"
#include "pool/ranked_lists.h"
#include "pool/teams.h"
#include "printing/printer_stream.h"
#include "ui/text.h"

namespace {

// Columns on paper are made of blanks; a text already as wide as its column gets none.
void PrintBlanksAfter(std::string_view text, int columnWidth) {
  const int blanks = columnWidth - static_cast<int>(text.size());
  if (blanks > 0) PrintText(std::string(blanks, ' '));
}

// The six lines every report starts with: the program, its version, two empty lines,
// the report's title line and one more empty line.
void PrintHeading(std::string_view titleLine) {
  PrintLine("                            PUCKTALLY");
  PrintLine(std::string(34, ' ').append(kProgramVersion));
  PrintBlankLine();
  PrintBlankLine();
  PrintLine(titleLine);
  PrintBlankLine();
}

constexpr int kLeaderNameWidth = 38;
constexpr int kScorerNameWidth = 50;
// The code, its blank, the pick's name and the blanks after it fill these columns; the
// first count starts in the next, under the first category header.
constexpr int kPickNameWidth = 36;
constexpr int kCountWidth = 5;
const std::string kBeforeCategoryHeaders(24, ' ');

void PrintPickLine(const PersonRecord& person, int pick) {
  const ShortName& name = person.picks[pick];
  PrintText(std::string(LookupTeam(person.pickTeams[pick]).teamCode) + " ");
  PrintText(name.Text());
  PrintBlanksAfter(name.Text(), kPickNameWidth);
  // A pick without its player (only a damaged pool has one) shows no counts, as on screen.
  if (const int16_t player = FindPlayerForPick(name, person.pickTeams[pick]); player != 0) {
    for (StatCategory category : EnabledCategories(thePool.rules)) {
      const std::string count = IntToText(thePool.players[player].stats[category]);
      PrintText(count);
      // The last column needs no filling: the closing blank ends the line.
      if (category != StatCategory::Shutouts) PrintBlanksAfter(count, kCountWidth);
    }
  }
  PrintBlankLine();
}

}  // namespace

void PrintPoolLeaders() {
  const LeaderList leaders = BuildLeaderList();
  PrintHeading("                                  Pool Leaders");
  PrintText("Name");
  PrintLine("                           Points Accumulated");
  PrintBlankLine();
  for (int rank = 1; rank <= leaders.count; ++rank) {
    const LeaderEntry& entry = leaders.entries[rank];
    PrintText(IntToText(rank) + ". " + std::string(entry.name.Text()));
    PrintBlanksAfter(entry.name.Text(), kLeaderNameWidth);
    PrintLine(IntToText(entry.points));
  }
  PrintBlankLine();
}

void PrintTopScorers() {
  const ScorerList scorers = BuildScorerList();
  PrintHeading("                         Hockey Player Scoring Leaders");
  PrintLine("Rk Tm   Hockey Player Name                           Total Points");
  PrintBlankLine();
  for (int rank = 1; rank <= scorers.count; ++rank) {
    const ScorerEntry& entry = scorers.entries[rank];
    PrintText(IntToText(rank) + ".");
    // Appended rather than added to a literal, which GCC 12 falsely warns about.
    PrintText(std::string(" ").append(LookupTeam(entry.team).teamCode));
    PrintText(std::string("  ").append(entry.name.Text()));
    PrintBlanksAfter(entry.name.Text(), kScorerNameWidth);
    PrintLine(IntToText(entry.points));
  }
  PrintBlankLine();
}

void PrintPersonStats() {
  if (const int16_t person = AskForPerson(); person != 0) PrintPersonReport(person);
}

void PrintPersonReport(int16_t number) {
  const PersonRecord& person = thePool.persons[number];
  PrintHeading(person.name.Text());
  PrintText("Hockey Players :");
  PrintText(kBeforeCategoryHeaders);
  for (StatCategory category : EnabledCategories(thePool.rules))
    PrintText(CategoryInfo(category).printedHeader);
  PrintBlankLine();
  PrintBlankLine();
  for (int pick = 1; pick <= thePool.picksPerPerson; ++pick) PrintPickLine(person, pick);
  PrintBlankLine();
  PrintLine("Total Points Accumulated : " + IntToText(person.points));
  PrintBlankLine();
}
