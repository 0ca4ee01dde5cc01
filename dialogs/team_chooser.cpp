#include "dialogs/team_chooser.h"

#include <array>

#include "dialogs/prompt.h"
#include "pool/pool_state.h"
#include "ui/screen.h"

namespace {

constexpr int kListColumn = 12;
constexpr Colours kHeadingColours{14, 4};
constexpr Colours kListColours{15, 4};
constexpr Colours kEntryColours{11, 4};

// The list is its own fixed text, not made from the team table: it spells team 8
// "Winnepeg", where the table says "Winnipeg".
constexpr const char* kHeading = "                     Hockey Teams                   ";
constexpr auto kListLines = std::to_array<const char*>({
    " 1. Toronto Maple Leafs      13. Buffalo Sabres     ",
    " 2. Detroit Red Wings        14. Quebec Nordiques   ",
    " 3. Chicago Blackhawks       15. Hartford Whalers   ",
    " 4. Minnesota Stars          16. New York Islanders ",
    " 5. St. Louis Blues          17. New Jersey Devils  ",
    " 6. Edmonton Oilers          18. Washington Capitals",
    " 7. Calgary Flames           19. Pittsburgh Penguins",
    " 8. Winnepeg Jets            20. New York Rangers   ",
    " 9. Vancouver Canucks        21. Philadelphia Flyers",
    "10. Los Angeles Kings        22. Ottawa Senators    ",
    "11. Montreal Canadiens       23. San Jose Sharks    ",
    "12. Boston Bruins            24. Tampa Lightning    ",
});
static_assert(kListLines.size() == 12);

constexpr const char* kBlankLine = "                                                    ";
// The prompt padded to the width of the list, so writing it also wipes the last entry.
constexpr const char* kTeamPrompt = "Which team ? [#]                                    ";

}  // namespace

int16_t ChooseTeam() {
  WriteAt(kListColumn, 8, kHeadingColours, kHeading);
  for (int line = 1; line <= static_cast<int>(kListLines.size()); ++line)
    WriteAt(kListColumn, 8 + line, kListColours, kListLines[line - 1]);
  WriteAt(kListColumn, 21, kListColours, kBlankLine);
  return AskNumberUntilAccepted(
      Prompt{kListColumn, 22, kListColours, kTeamPrompt}, EntryField{29, 22, 2, kEntryColours},
      Refusal{kListColumn, 23, "Number must be between 1 and 24. Hit any key."}, 1, kTeamCount);
}
