#pragma once
// The stack of saved screen regions behind panels and menus.

#include "ui/box.h"

// Saves the cells of the rectangle (clipped to the screen) and the cursor.
void PushSavedRegion(const Rect& region);
// Restores and drops the most recent saved region; nothing when none is saved.
void PopSavedRegion();
