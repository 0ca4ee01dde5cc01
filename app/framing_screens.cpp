/*
 * Draws the fixed texts shown around a run, placed by row and colour on the 80 x 25 screen. The
 * start-up and exit screens share one pause length, while About shows two pages that each wait for
 * a key. The second About page is drawn from a table of rows.
 */
#include "app/framing_screens.h"

#include <string>

#include "pool/program_version.h"
#include "ui/screen.h"

namespace {

constexpr const char* kTitle = "P U C K T A L L Y";
constexpr int kFramingPauseMs = 30000;

// A heading is drawn in colour 14 and other text in 15, both on background 1.
struct ContactLine {
  int row;
  bool heading;
  const char* text;
};

// How users reach the people who look after the program.
constexpr ContactLine kContactPage[] = {
    {8, true, "Found a problem?"},
    {10, false, "Please open an issue in the project's issue tracker. Say what you did,"},
    {11, false, "what you saw and what you expected; a copy of the pool files"},
    {12, false, "PART1.PLX to PART4.PLX helps us see what happened."},
    {15, true, "Have an idea?"},
    {17, false, "Suggestions for new reports, screens or scoring rules are welcome in"},
    {18, false, "the same issue tracker: open an issue and mark it as a suggestion."},
    {21, true, "Thank you for keeping your pool with Pucktally!"},
};

}  // namespace

void ShowStartupScreen() {
  ClearConsole();
  GrowBox(1, 1, 80, 25, 1, 7, FrameStyle::Double);
  WriteCentred(8, 4, 7, kTitle);
  WriteCentred(10, 4, 7, kProgramVersion);
  WriteCentred(13, 1, 7, kReleaseDate);
  PauseOrKey(kFramingPauseMs);
  ClearConsole();
}

void ShowAbout() {
  ClearConsole();
  OpenFullScreenPanel({15, 2}, FrameStyle::Single);
  WriteCentred(3, 1, 2, kTitle);
  WriteCentred(5, 1, 2, kProgramVersion);
  // One side has to be a std::string, since two plain character pointers cannot be joined with +.
  WriteCentred(10, 15, 2, std::string("Released on ") + kReleaseDate);
  ShowMessageAndWait(kMessageColumn, kPanelMessageRow, kMessageColours, "Hit any key to continue.");

  // The second page is painted over the first inside the same panel, so the menu loop has a single
  // panel to discard.
  ClearArea(1, 1, 80, 25, 15, 1);
  WriteCentred(3, 4, 1, kTitle);
  WriteCentred(5, 4, 1, kProgramVersion);
  for (const ContactLine& line : kContactPage)
    WriteCentred(line.row, line.heading ? 14 : 15, 1, line.text);
  // The panel stays open; the main menu loop discards it.
  ShowMessageAndWait(kMessageColumn, kMenuMessageRow, kMessageColours,
                     "Hit ANY key to return to the Main Menu.");
}

// QuitPucktally calls this before it saves a changed pool, so the save begins only after the
// pause.
void ShowExitScreen() {
  ClearConsole();
  OpenFullScreenPanel({15, 2}, FrameStyle::Single);
  WriteCentred(2, 1, 2, kTitle);
  WriteCentred(4, 1, 2, kProgramVersion);
  WriteCentred(24, 1, 2, "Thank you for using Pucktally!");
  PauseOrKey(kFramingPauseMs);
}
