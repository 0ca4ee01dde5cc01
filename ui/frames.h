#pragma once
// Framed boxes, shared by panels, GrowBox and menus.

// Clears the rectangle to the colours and draws the frame of the given style
// (0 none, 1 to 4 as OpenPanel's) along its edge.
void DrawBox(int x1, int y1, int x2, int y2, int fg, int bg, int frameStyle);
