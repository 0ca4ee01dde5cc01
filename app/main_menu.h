#pragma once
// The main menu loop that owns a run.

#include "ui/menu.h"

constexpr int kMainMenuItemCount = 9;

// Fills the record the main menu is shown from. Published for the tests and the
// benchmarks, which show the menu without running its items; the program fills it only
// in RunMainMenu.
void BuildMainMenu(MenuRecord& menu);
// Shows the menu and runs the chosen items until Quit.
void RunMainMenu();
// Start-up screen, the menu loop until Quit, then the cursor on the last row.
void RunPucktally();
