#pragma once
// Rectangles of the screen and the frames drawn along their edge.

#include "ui/cells.h"

// Columns x1 to x2 and rows y1 to y2, both included, 1-based.
struct Rect {
  int x1, y1, x2, y2;
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kWholeScreen{1, 1, kScreenColumns, kScreenRows};

// The line-drawing frames of code page 437, in the order of their old numbers 1 to 4.
enum class FrameStyle {
  None,
  Single,
  Double,
  DoubleVertical,    // double vertical lines, single horizontal ones
  DoubleHorizontal,  // single vertical lines, double horizontal ones
};
