#pragma once
// The text-mode toolkit: every operation the program draws, reads keys and
// waits with. Columns and rows are 1-based on the 80 x 25 screen; colours are
// the sixteen text-mode colour numbers (0 black, 1 blue, 2 green, 4 red, ...).

#include <string>
#include <string_view>

#include "text/text.h"
#include "ui/box.h"
#include "ui/cells.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/palette.h"

// Drawing. Nothing moves the cursor; text running past column 80 is cut off.
void WriteAt(int column, int row, int fg, int bg, std::string_view text);
void WriteCentred(int row, int fg, int bg, std::string_view text);  // starts at 40 - length div 2
void ClearArea(int x1, int y1, int x2, int y2, int fg, int bg);
void FillArea(int x1, int y1, int x2, int y2, int fg, int bg, unsigned char glyph);

void GrowBox(int x1, int y1, int x2, int y2, int fg, int bg, FrameStyle frame);
void OpenPanel(int x1, int y1, int x2, int y2, int fg, int bg, FrameStyle frame);
void ClosePanel();
void DiscardAllPanels();
int OpenPanelCount();

// The panel an operation works in: OpenPanel over the whole screen.
void OpenFullScreenPanel(Colours colours = kPanelColours, FrameStyle frame = FrameStyle::Double);
// Clears the inside of a full-screen panel's frame, columns 2 to 79, from the row down
// to row 24.
void ClearPanelInside(int fromRow, Colours colours = kPanelColours);

// Writes the text, waits for one key (not a mouse action), then restores what it covered.
void ShowMessageAndWait(int column, int row, int fg, int bg, std::string_view text);
// A one-line entry field; Enter hands back the edited text, Esc sets escaped and keeps text.
// The cursor stands at the editing place; it shows only where the caller switched it on,
// as an underline in overwrite mode and a block in insert mode.
void ReadField(int column, int row, int width, int fg, int bg, std::string& text, bool& escaped);
int GetKey();
// Waits in steps of 100 ms until the time is up or a key is pressed; the key is consumed.
void PauseOrKey(int milliseconds);
void CursorOn();
void CursorOff();

// The console: the screen in the colours the terminal had at start.
void ClearConsole();
void PlaceConsoleCursor(int column, int row);
void WriteConsole(std::string_view text);  // at the cursor, which moves on
void EndConsoleLine();
// The three above as one change to the screen, for a line rewritten many times a frame.
void WriteConsoleLine(int column, int row, std::string_view text);

// The same operations with a named colour pair.
inline void WriteAt(int column, int row, Colours colours, std::string_view text) {
  WriteAt(column, row, colours.fg, colours.bg, text);
}
inline void WriteCentred(int row, Colours colours, std::string_view text) {
  WriteCentred(row, colours.fg, colours.bg, text);
}
inline void ClearArea(int x1, int y1, int x2, int y2, Colours colours) {
  ClearArea(x1, y1, x2, y2, colours.fg, colours.bg);
}
inline void FillArea(int x1, int y1, int x2, int y2, Colours colours, unsigned char glyph) {
  FillArea(x1, y1, x2, y2, colours.fg, colours.bg, glyph);
}
inline void ClearArea(const Rect& area, Colours colours) {
  ClearArea(area.x1, area.y1, area.x2, area.y2, colours);
}
inline void OpenPanel(const Rect& area, Colours colours, FrameStyle frame) {
  OpenPanel(area.x1, area.y1, area.x2, area.y2, colours.fg, colours.bg, frame);
}
inline void ShowMessageAndWait(int column, int row, Colours colours, std::string_view text) {
  ShowMessageAndWait(column, row, colours.fg, colours.bg, text);
}
