#include "printing/printed_reports.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "pool/enabled_categories.h"
#include "pool/player_lookup.h"
#include "pool/pool_state.h"
#include "pool/program_version.h"
#include "pool/ranked_lists.h"
#include "pool/teams.h"
#include "printing/printer_stream.h"
#include "text/text.h"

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

void PrintPickLine(const PoolState& pool, const PersonRecord& person, int16_t player, int pick) {
  const ShortName& name = person.picks[pick];
  PrintText(std::string(LookupTeam(person.pickTeams[pick]).teamCode) + " ");
  PrintText(name.Text());
  PrintBlanksAfter(name.Text(), kPickNameWidth);
  // A pick without its player (only a damaged pool has one) shows no counts, as on screen.
  if (player != 0) {
    for (StatCategory category : EnabledCategories(pool.rules)) {
      const std::string count = IntToText(pool.players[player].stats[category]);
      PrintText(count);
      // Every count is filled to its column's width but the shutouts', last in display
      // order, which the closing blank ends; so a last column of another category is
      // filled all the same, as its header (" OT  ") is.
      if (category != StatCategory::Shutouts) PrintBlanksAfter(count, kCountWidth);
    }
  }
  PrintBlankLine();
}

}  // namespace

void PrintPoolLeaders(const PoolState& pool) {
  const LeaderList leaders = BuildLeaderList(pool);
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

void PrintTopScorers(const PoolState& pool) {
  const ScorerList scorers = BuildScorerList(pool);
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

void PrintPersonReport(const PoolState& pool, const PickPlayers& players, int16_t number) {
  const PersonRecord& person = pool.persons[number];
  PrintHeading(person.name.Text());
  PrintText("Hockey Players :");
  PrintText(kBeforeCategoryHeaders);
  for (StatCategory category : EnabledCategories(pool.rules))
    PrintText(CategoryInfo(category).printedHeader);
  PrintBlankLine();
  PrintBlankLine();
  for (int pick = 1; pick <= pool.picksPerPerson; ++pick)
    PrintPickLine(pool, person, players.Of(number, pick), pick);
  PrintBlankLine();
  PrintLine("Total Points Accumulated : " + IntToText(person.points));
  PrintBlankLine();
}
