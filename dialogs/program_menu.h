#pragma once
// The look the program's menus share: the main menu and the printer menu stand in the
// same box and differ only in their headings, their items and whether Esc leaves them.
// The program's own, so it lives above the toolkit, which draws any menu it is given.

#include <string_view>

#include "ui/menu.h"
#include "ui/palette.h"

// Fills the record afresh: one item a line behind "F1 " to "F9 " labels, the box centred
// across the screen from row 4 with a top bar, a rule and a drop shadow, five blank
// columns each side of the items, the highlight white on red, the other items light grey
// on blue, bar, rule and marker light cyan. Items is a table whose rows have a `text`.
template <typename Items>
void FillProgramMenu(MenuRecord& menu, std::string_view heading1, std::string_view heading2,
                     const Items& items, bool allowEsc) {
  menu = MenuRecord();  // not MenuRecord{}: GCC 12 crashes on the braces in a template
  menu.heading1 = heading1;
  menu.heading2 = heading2;
  for (const auto& item : items) menu.items[++menu.itemCount] = item.text;
  menu.columns = 1;
  menu.labelStyle = LabelStyle::FunctionKey;
  menu.left = 0;
  menu.top = 4;
  menu.boxStyle = BoxStyle::TopBarWithShadow;
  menu.highlightFg = kHighlightColours.fg;
  menu.highlightBg = kHighlightColours.bg;
  menu.normalFg = 7;
  menu.normalBg = 1;
  menu.frameFg = 11;
  menu.margin = 5;
  menu.allowEsc = allowEsc;
}
