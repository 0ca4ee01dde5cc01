#pragma once
// Pictures of a rectangle of the screen, for screen tests that state what they expect
// as a raw string literal: each row on a line of its own, with a line break before the
// first, so R"(
// row one
// row two
// )" is the picture of two rows. A failure prints both pictures.

#include <string>

#include "ui/cells.h"

// The glyphs as the terminal shows them in UTF-8 (frames, shades and markers included).
std::string GlyphPicture(const ScreenBuffer& screen, int x1, int y1, int x2, int y2);
// One hex digit per cell: the foreground, or the background, colour number.
std::string ForegroundPicture(const ScreenBuffer& screen, int x1, int y1, int x2, int y2);
std::string BackgroundPicture(const ScreenBuffer& screen, int x1, int y1, int x2, int y2);
