#pragma once
// The printer menu behind the main menu's "Output to Printer": the three printed
// reports and the way back.

#include "ui/menu.h"

constexpr int kPrinterMenuItemCount = 4;

// Fills the record the printer menu is shown from. Published for the tests alone, which
// check the record; the program fills it only in PrinterMenu.
void BuildPrinterMenu(MenuRecord& menu);
// Resets the printer once, then offers the reports until the user leaves. A report is
// sent only to a printer that is ready; one that is not gets nothing, silently.
void PrinterMenu();
