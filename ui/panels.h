#pragma once
// The stack of saved screen regions behind panels and menus.

// Saves the cells of the rectangle (clipped to the screen) and the cursor.
void PushSavedRegion(int x1, int y1, int x2, int y2);
// Restores and drops the most recent saved region; nothing when none is saved.
void PopSavedRegion();
