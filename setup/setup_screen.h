#pragma once
// What the steps of setup share on the setup panel.

#include "ui/palette.h"

// Prompts, headings and notices start at column 2 of the panel.
inline constexpr int kSetupTextColumn = 2;
// A step's heading and the hyphens under it, on rows 4 and 5: green on blue.
inline constexpr Colours kSetupHeadingColours{2, 1};
