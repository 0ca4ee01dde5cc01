#pragma once
// The printer menu behind the main menu's "Output to Printer": the three printed
// reports and the way back.

#include "ui/menu.h"

constexpr int kPrinterMenuItemCount = 4;

void BuildPrinterMenu(MenuRecord& menu);
// Resets the printer once, then offers the reports until the user leaves. A report is
// sent only to a printer that is ready; one that is not gets nothing, silently.
void PrinterMenu();
