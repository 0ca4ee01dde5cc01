#pragma once
// The colours the report screens give their parts on the light cyan on blue panel.

#include "ui/palette.h"

inline constexpr Colours kTitleColours{4, 1};     // a screen's title and a person's total
inline constexpr Colours kHeadingColours{14, 1};  // column headings, team codes, a person's name
