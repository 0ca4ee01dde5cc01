#include "setup/people_entry.h"

#include <string>

#include "dialogs/prompt.h"
#include "dialogs/team_chooser.h"
#include "pool/names.h"
#include "pool/pool_state.h"
#include "setup/setup_screen.h"
#include "ui/screen.h"

namespace {

constexpr Colours kPersonPromptColours{14, 1};  // yellow on blue
constexpr Colours kAnnouncementColours{15, 1};  // white on blue
constexpr int kEntryRow = 7;
constexpr EntryField kNameField{38, kEntryRow, kShortNameLength, kPanelEntryColours};

// The two refusals differ by one blank after the first full stop.
constexpr Refusal kBadPersonName{kMessageColumn, kPanelMessageRow,
                                 "Inappropriate data.  Hit any key and enter again."};
constexpr Refusal kBadPickName{kMessageColumn, kPanelMessageRow,
                               "Inappropriate data. Hit any key and enter again."};

// A name left with Esc or empty is refused; one of blanks only is a name.
std::string AskName(const Prompt& prompt, const Refusal& refusal) {
  return ProperCase(AskUntilAccepted(prompt, kNameField, refusal,
                                     [](std::string_view typed) { return !typed.empty(); }));
}

void EnterPicks(PersonRecord& person) {
  for (int pick = 1; pick <= thePool.picksPerPerson; ++pick) {
    // Also wipes the list of teams the previous pick left.
    ClearPanelInside(7);
    const std::string prompt = "Enter name of hockey player # " + IntToText(pick) + " : ";
    person.picks[pick] =
        AskName(Prompt{kSetupTextColumn, kEntryRow, kPanelColours, prompt}, kBadPickName);
    person.pickTeams[pick] = ChooseTeam();
  }
}

}  // namespace

void EnterPeopleAndPicks() {
  ClearPanelInside(2);
  WriteCentred(2, kPanelColours, "Create New Pool");
  CursorOn();
  WriteAt(kSetupTextColumn, 4, kSetupHeadingColours, "Set Up People and Hockey Players");
  WriteAt(kSetupTextColumn, 5, kSetupHeadingColours, "--------------------------------");
  for (int i = 1; i <= thePool.personCount; ++i) {
    PersonRecord& person = thePool.persons[i];
    const std::string prompt = "Enter name of person # " + IntToText(i) + " in pool :";
    person.name =
        AskName(Prompt{kSetupTextColumn, kEntryRow, kPersonPromptColours, prompt}, kBadPersonName);
    // The possessive is the name and an "s", without an apostrophe.
    ShowMessageAndWait(
        kSetupTextColumn, 10, kAnnouncementColours,
        "Prepare to enter " + std::string(person.name.Text()) + "s hockey player picks.");
    EnterPicks(person);
    // The last pick's list of teams is still on the screen behind it.
    ShowMessageAndWait(kMessageColumn, kPanelMessageRow, kMessageColours,
                       "Press any key to continue.");
    ClearPanelInside(6);
  }
  CursorOff();
}
