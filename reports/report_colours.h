#pragma once
// The colours the report screens give their parts on the light cyan on blue panel.

#include "ui/palette.h"

// A screen's title, and a person's total.
inline constexpr Colours kReportTitleColours{4, 1};
// Column headings, team codes and the name of the person shown.
inline constexpr Colours kReportHeadingColours{14, 1};
