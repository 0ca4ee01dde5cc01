#include "update/update_pool.h"

#include <string>

#include "dialogs/small_number.h"
#include "pool/enabled_categories.h"
#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "pool/pool_state.h"
#include "pool/teams.h"
#include "ui/screen.h"
#include "update/eliminations.h"

namespace {

constexpr Colours kInstructionColours{2, 1};
constexpr int kFirstPromptRow = 10;

// The field stands two blank columns after the prompt, which starts at column 2.
int FieldColumn(const CategoryRow& row) {
  return 2 + static_cast<int>(row.updatePrompt.size()) + 2;
}

// One player's screen: who it is, then one prompt for each enabled category, two rows
// apart, each value added to the player's running count.
void AskForNewEvents(PlayerRecord& player) {
  WriteAt(2, 6, kPanelColours, "Hockey Player : " + std::string(player.name.Text()));
  WriteAt(2, 7, kPanelColours, "Team          : " + std::string(LookupTeam(player.team).teamName));
  int row = kFirstPromptRow;
  for (StatCategory category : EnabledCategories(thePool.rules)) {
    const CategoryRow& info = CategoryInfo(category);
    WriteAt(2, row, kPanelColours, info.updatePrompt);
    AddToCount(player, category, ReadSmallNumber(FieldColumn(info), row));
    row += 2;
  }
  RecomputePlayerPoints(player, thePool.rules);
  ClearPanelInside(6);
}

}  // namespace

void UpdatePool() {
  OpenFullScreenPanel();
  WriteCentred(2, kPanelColours, "Update Hockey Pool");
  ClearPanelInside(4);
  WriteAt(2, 4, kInstructionColours, "Enter individual hockey players recent points.");
  // Players skipped here are those of eliminated teams: their counts and points stay.
  const int16_t playerCount = thePool.playerCount;
  for (int number = 1; number <= playerCount; ++number)
    if (thePool.players[number].active) AskForNewEvents(thePool.players[number]);
  ShowMessageAndWait(kMessageColumn, kPanelMessageRow, kMessageColours,
                     "End of Players.  Hit any key to continue.");
  ComputePersonTotals(thePool);
  RecordEliminations();
  // Also when nothing was typed but zeros: every completed update is saved at Quit.
  NotePoolChanged();
}
