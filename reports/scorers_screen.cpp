/*
 * Takes one ranked list from thePool, writes the fixed heading, and hands ShowPaged a callback
 * that draws one scorer on a given row.
 */
#include "reports/scorers_screen.h"

#include "pool/ranked_lists.h"
#include "pool/teams.h"
#include "reports/report_colours.h"
#include "reports/report_pages.h"
#include "ui/pager.h"
#include "ui/screen.h"

void ShowTopScorers() {
  const ScorerList scorers = BuildScorerList(thePool);
  OpenFullScreenPanel();
  WriteCentred(2, kReportTitleColours, "Hockey Player Scoring Leaders");
  // The rows follow this text's spacing: it starts at column 2, so "Tm" falls on column 5 and the
  // name on column 9.
  WriteAt(2, 4, kReportHeadingColours, "Rk Tm  Hockey Player Name                 Total Points");
  ShowPaged(scorers.count, kReportPageMessages, [&scorers](int position, int row) {
    const ScorerEntry& entry = scorers.entries[position];
    // From 100 on the rank reaches column 5, and the team code covers its full stop.
    WriteAt(2, row, kPanelColours, IntToText(position) + ".");
    WriteAt(5, row, kReportHeadingColours, LookupTeam(entry.team).teamCode);
    WriteAt(9, row, kPanelColours, entry.name.Text());
    WriteAt(50, row, kPanelColours, IntToText(entry.points));
  });
}
