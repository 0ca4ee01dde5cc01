#pragma once
// Pop-up menus described by a MenuRecord.

#include <array>
#include <string>

constexpr int kMenuMaxItems = 30;

struct MenuRecord {
  std::string heading1;  // each non-empty heading takes a line at the top, centred
  std::string heading2;
  std::array<std::string, kMenuMaxItems + 1> items{};  // 1-based, like the choice
  int itemCount = 0;
  int columns = 1;     // items per row
  int labelStyle = 0;  // 0 none, 1 digit, 2 letter, 3 "F" and number
  int left = 0;        // top-left corner of the box; 0 centres it
  int top = 0;
  int boxStyle = 0;  // 0 none, 1-4 frames, 5 top bar and rule with shadow, 6-9 frames with shadow
  int highlightFg = 15;
  int highlightBg = 4;
  int normalFg = 7;
  int normalBg = 1;
  int frameFg = 11;
  int margin = 0;
  bool allowEsc = false;
};

// Shows the menu with the highlight on choice; returns with choice set and code
// 0, or code 1 when Esc (allowed by the record) or the right button ends it.
// With removeAfter 1 the screen under the menu and its shadow is restored.
void RunMenu(const MenuRecord& menu, int removeAfter, int& choice, int& code);
