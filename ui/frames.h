#pragma once
// Framed boxes, shared by panels, GrowBox and menus.

#include "ui/box.h"

// Clears the rectangle to the colours and draws the frame along its edge.
void DrawBox(const Rect& box, int fg, int bg, FrameStyle frame);
