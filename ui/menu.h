#pragma once
// Pop-up menus described by a MenuRecord.

#include <array>
#include <string>

constexpr int kMenuMaxItems = 30;

// How the items are labelled, and so which keys choose an item at once.
enum class LabelStyle {
  None,
  Digit,        // "1 ": the digit keys
  Letter,       // "A ": the letter keys
  FunctionKey,  // "F1 ": F1 to F10, and the digit keys 1 to 9
};

// The box round the items: a frame, or a bar along the top and a rule under the
// headings without side frames, and with or without a drop shadow.
enum class BoxStyle {
  None,
  Single,
  Double,
  DoubleVertical,
  DoubleHorizontal,
  TopBarWithShadow,
  SingleWithShadow,
  DoubleWithShadow,
  DoubleVerticalWithShadow,
  DoubleHorizontalWithShadow,
};

struct MenuRecord {
  std::string heading1;  // each non-empty heading takes a line at the top, centred
  std::string heading2;
  std::array<std::string, kMenuMaxItems + 1> items{};  // 1-based, like the choice
  int itemCount = 0;
  int columns = 1;  // items per row
  LabelStyle labelStyle = LabelStyle::None;
  int left = 0;  // top-left corner of the box; 0 centres it
  int top = 0;
  BoxStyle boxStyle = BoxStyle::None;
  int highlightFg = 15;
  int highlightBg = 4;
  int normalFg = 7;
  int normalBg = 1;
  int frameFg = 11;
  int margin = 0;
  bool allowEsc = false;
};

// Whether the screen under the menu and its shadow is restored when the menu ends.
enum class RemoveAfter { No, Yes };

struct MenuResult {
  int choice;    // the item chosen; the one highlighted when the menu was left
  bool escaped;  // Esc (where the record allows it) or the right button left the menu
};

// Shows the menu with the highlight on item choice until an item is chosen or the
// menu is left.
MenuResult RunMenu(const MenuRecord& menu, RemoveAfter removeAfter, int choice);
