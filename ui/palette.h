#pragma once
// Colour pairs that a role repeats across the program's screens, by role, so a
// screen reads "kMessageColours" where it would otherwise read "14, 4".

struct Colours {
  int fg;
  int bg;
};

inline constexpr Colours kMessageColours{14, 4};    // one-line messages: yellow on red
inline constexpr Colours kBackdropColours{15, 1};   // the main menu's shaded backdrop
inline constexpr Colours kPanelColours{11, 1};      // an operation's panel: light cyan on blue
inline constexpr Colours kHighlightColours{15, 4};  // a highlighted menu item: white on red

inline constexpr unsigned char kBackdropShade = 177;

// Where messages stand: over the main menu and for loading and saving, and inside
// an operation's panel.
inline constexpr int kMessageColumn = 2;
inline constexpr int kMenuMessageRow = 25;
inline constexpr int kPanelMessageRow = 24;
