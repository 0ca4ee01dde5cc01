#pragma once
// The notice shown in place of the screen while the window is smaller than the
// screen: what it says, broken into the window's lines, and its paint.

#include <string>
#include <vector>

// The notice broken at blanks into lines of at most the window's width.
std::vector<std::string> SizeNoticeLines(int columns, int rows);

// Paints the notice alone in the window, the cursor hidden.
void PaintSizeNotice(int columns, int rows);
