/*
 * Paints the person prompt over the current screen, reads a name through AskUntilAccepted and
 * looks it up in thePool, with 0 standing for no match.
 */
#include "dialogs/person_prompt.h"

#include <string>

#include "dialogs/prompt.h"
#include "pool/names.h"
#include "pool/pool_state.h"
#include "ui/screen.h"

namespace {

constexpr Colours kTitleColours{2, 4};
const std::string kTitleBlank(22, ' ');
// Covers columns 12 to 66: the label fills 13 to 34 and the 30-wide field 36 to 65, leaving a
// blank column at either end.
const std::string kBandBlank(55, ' ');

void DrawPrompt() {
  for (int row = 5; row <= 7; ++row) WriteAt(29, row, kTitleColours, kTitleBlank);
  WriteCentred(6, kTitleColours, "Display Person Stats");
  CursorOn();
  for (int row = 15; row <= 17; ++row) WriteAt(12, row, kPanelColours, kBandBlank);
  WriteAt(13, 16, kPanelColours, "Enter name of person :");
}

}  // namespace

int16_t AskForPerson() {
  DrawPrompt();
  // Any name is taken, an empty one too; only Esc is refused.
  const std::string typed = AskUntilAccepted(
      Prompt{}, EntryField{36, 16, 30, kPanelColours},
      Refusal{kMessageColumn, kMenuMessageRow, "Inappropriate Response.  Hit any key to continue."},
      [](std::string_view) { return true; });
  // Pairs with CursorOn in DrawPrompt, ahead of any not-found message.
  CursorOff();
  const int16_t person = FindPersonNamed(thePool, typed);
  if (person == 0)
    ShowMessageAndWait(kMessageColumn, kMenuMessageRow, kMessageColours,
                       "Person Not FOUND! Hit any key to continue.");
  return person;
}
