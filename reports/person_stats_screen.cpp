#include "reports/person_stats_screen.h"

#include <cstdint>
#include <functional>

#include "dialogs/person_prompt.h"
#include "pool/enabled_categories.h"
#include "pool/player_lookup.h"
#include "pool/pool_state.h"
#include "pool/teams.h"
#include "reports/report_colours.h"
#include "ui/screen.h"

namespace {

// The enabled categories in display order, with the column each one's header and
// counts start at: five apart from column 40, with no gap for a category left out.
void ForEachEnabledCategory(const std::function<void(StatCategory category, int column)>& visit) {
  int column = 40;
  for (StatCategory category : EnabledCategories(thePool.rules)) {
    visit(category, column);
    column += 5;
  }
}

void ShowPick(const PersonRecord& person, int pick) {
  const int row = pick + 3;
  WriteAt(2, row, kReportHeadingColours, LookupTeam(person.pickTeams[pick]).teamCode);
  WriteAt(6, row, kPanelColours, person.picks[pick].Text());
  const int16_t number = FindPlayerForPick(thePool, person.picks[pick], person.pickTeams[pick]);
  if (number == 0) return;  // no player of that name and team: the counts stay blank
  const PlayerRecord& player = thePool.players[number];
  ForEachEnabledCategory([&](StatCategory category, int column) {
    WriteAt(column, row, kPanelColours, IntToText(player.stats[category]));
  });
}

}  // namespace

void ShowPersonStats() {
  const int16_t number = AskForPerson();
  if (number == 0) return;
  const PersonRecord& person = thePool.persons[number];
  OpenFullScreenPanel();
  WriteCentred(1, kReportHeadingColours, person.name.Text());
  WriteAt(2, 2, kPanelColours, "Hockey Players :");
  ForEachEnabledCategory([](StatCategory category, int column) {
    WriteAt(column, 2, kPanelColours, CategoryInfo(category).header);
  });
  for (int pick = 1; pick <= thePool.picksPerPerson; ++pick) ShowPick(person, pick);
  WriteAt(2, 24, kReportTitleColours, "Total Points Accumulated : " + IntToText(person.points));
  ShowMessageAndWait(50, 24, kMessageColours, "Hit any key to continue.");
}
