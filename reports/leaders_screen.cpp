/*
 * Ranks the people once from thePool, draws the title and headings, and leaves the rows to a
 * callback that ShowPaged is given.
 */
#include "reports/leaders_screen.h"

#include <string>

#include "pool/ranked_lists.h"
#include "reports/report_colours.h"
#include "reports/report_pages.h"
#include "ui/pager.h"
#include "ui/screen.h"

void ShowPoolLeaders() {
  const LeaderList leaders = BuildLeaderList(thePool);
  OpenFullScreenPanel();
  WriteCentred(2, kReportTitleColours, "Hockey Pool Leaders");
  WriteAt(2, 4, kReportHeadingColours, "Name");
  WriteAt(31, 4, kReportHeadingColours, "Points Accumulated");
  ShowPaged(leaders.count, kReportPageMessages, [&leaders](int position, int row) {
    // The position is both the index into entries and the rank shown, with no offset between them.
    const LeaderEntry& entry = leaders.entries[position];
    WriteAt(2, row, kPanelColours, IntToText(position) + ". " + std::string(entry.name.Text()));
    WriteAt(38, row, kPanelColours, IntToText(entry.points));
  });
}
