#pragma once
// What the paged lists of the report screens say under their pages.

#include "ui/pager.h"

inline constexpr PageMessages kReportPageMessages{"Press any key to continue.",
                                                  "Press any key to return to Main Menu."};
