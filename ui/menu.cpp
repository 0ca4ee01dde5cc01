/*
 * Runs a pop-up menu from its first drawing to the answer. RunMenu has LayOut work out the box and
 * the item grid once, and the drawing helpers place everything from that layout. Keys then move a
 * highlight or choose an item by its label, and a move redraws just the two items involved. With
 * RemoveAfter::Yes the covered region is pushed before anything is drawn and popped after the key
 * loop.
 */
#include "ui/menu.h"

#include <algorithm>
#include <array>

#include "ui/frames.h"
#include "ui/panels.h"
#include "ui/screen.h"

namespace {

constexpr unsigned char kTopBarGlyph = 223;
constexpr unsigned char kRuleGlyph = 196;
constexpr unsigned char kMarkerGlyph = 16;
constexpr int kShadowFg = 8;  // dark grey blanks on black show as black
constexpr int kShadowBg = 0;
constexpr int kColumnGap = 2;  // between item columns: the marker and one blank

// The trailing blank belongs to the label, so LayOut counts it in the item width: letter item 3
// gives "C ".
std::string Label(LabelStyle style, int item) {
  switch (style) {
    case LabelStyle::None:
      return "";
    case LabelStyle::Digit:
      return IntToText(item) + ' ';
    case LabelStyle::Letter:
      return std::string{static_cast<char>('A' + item - 1), ' '};
    case LabelStyle::FunctionKey:
      return 'F' + IntToText(item) + ' ';
  }
  return "";
}

struct BoxLook {
  FrameStyle frame;
  bool shadow;
  bool topBar;  // a bar along the top and a rule under the headings
};

BoxLook LookOf(BoxStyle style) {
  constexpr std::array<BoxLook, 10> kLooks = {{
      {FrameStyle::None, false, false},
      {FrameStyle::Single, false, false},
      {FrameStyle::Double, false, false},
      {FrameStyle::DoubleVertical, false, false},
      {FrameStyle::DoubleHorizontal, false, false},
      {FrameStyle::None, true, true},
      {FrameStyle::Single, true, false},
      {FrameStyle::Double, true, false},
      {FrameStyle::DoubleVertical, true, false},
      {FrameStyle::DoubleHorizontal, true, false},
  }};
  // The style's value is the index into the table, so the rows must keep BoxStyle's order; this
  // checks their number, not their order.
  static_assert(static_cast<size_t>(BoxStyle::DoubleHorizontalWithShadow) + 1 == kLooks.size());
  return kLooks[static_cast<size_t>(style)];
}

struct MenuLayout {
  Rect box;
  int headingRow;  // first heading line
  int ruleRow;     // 0 when there are no headings
  int firstItemRow;
  int firstItemColumn;
  int itemWidth;  // every labelled item is padded to the longest
  int rowsOfItems;
  BoxLook look;
};

MenuLayout LayOut(const MenuRecord& menu) {
  MenuLayout layout{};
  // A column count below 1 is taken as 1, which keeps the division below from dividing by zero;
  // DrawItem must use the same rule.
  const int columns = std::max(menu.columns, 1);
  for (int item = 1; item <= menu.itemCount; ++item)
    layout.itemWidth =
        std::max(layout.itemWidth,
                 static_cast<int>(Label(menu.labelStyle, item).size() + menu.items[item].size()));
  // Rounds up, so 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
  layout.rowsOfItems = (menu.itemCount + columns - 1) / columns;
  const int headings = !menu.heading1.empty() + !menu.heading2.empty();
  // Edge, margin and marker on the left; margin and edge on the right.
  const int width = 1 + menu.margin + 1 + columns * layout.itemWidth + (columns - 1) * kColumnGap +
                    menu.margin + 1;
  // Top edge, headings with a rule and a blank line under them, items, bottom edge.
  const int height = 1 + (headings > 0 ? headings + 2 : 0) + layout.rowsOfItems + 1;
  Rect& box = layout.box;
  // A centred box 20 wide starts at (80 - 20) / 2 + 1 = 31 and ends at 50, with 30 columns free on
  // each side.
  box.x1 = menu.left > 0 ? menu.left : (kScreenColumns - width) / 2 + 1;
  box.y1 = menu.top > 0 ? menu.top : (kScreenRows - height) / 2 + 1;
  box.x2 = box.x1 + width - 1;
  box.y2 = box.y1 + height - 1;
  layout.headingRow = box.y1 + 1;
  // With one heading and the box's top at row 5, the heading is on row 6, the rule on 7, a blank
  // on 8 and the first item on 9.
  layout.ruleRow = headings > 0 ? layout.headingRow + headings : 0;
  layout.firstItemRow = headings > 0 ? layout.ruleRow + 2 : box.y1 + 1;
  layout.firstItemColumn = box.x1 + 1 + menu.margin + 1;
  layout.look = LookOf(menu.boxStyle);
  return layout;
}

// The shadow falls to the left and below, outside the box, so the region RunMenu saves is one
// column and one row larger than the box.
void DrawShadow(const Rect& box) {
  ClearArea(box.x1 - 1, box.y1 + 1, box.x1 - 1, box.y2 + 1, kShadowFg, kShadowBg);
  ClearArea(box.x1, box.y2 + 1, box.x2 - 2, box.y2 + 1, kShadowFg, kShadowBg);
}

void DrawHeading(const MenuRecord& menu, const MenuLayout& layout, int row,
                 const std::string& heading) {
  const int width = layout.box.x2 - layout.box.x1 + 1;
  WriteAt(layout.box.x1 + (width - static_cast<int>(heading.size())) / 2, row, menu.highlightFg,
          menu.normalBg, heading);
}

void DrawFrame(const MenuRecord& menu, const MenuLayout& layout) {
  const Rect& box = layout.box;
  DrawBox(box, menu.frameFg, menu.normalBg, layout.look.frame);
  if (layout.look.topBar)
    FillArea(box.x1, box.y1, box.x2, box.y1, menu.frameFg, menu.normalBg, kTopBarGlyph);
  int row = layout.headingRow;
  // The row advances only for a heading that is drawn, so a lone heading2 takes the first line, in
  // step with LayOut's count.
  for (const std::string* heading : {&menu.heading1, &menu.heading2})
    if (!heading->empty()) DrawHeading(menu, layout, row++, *heading);
  if (layout.look.topBar && layout.ruleRow > 0)
    FillArea(box.x1, layout.ruleRow, box.x2, layout.ruleRow, menu.frameFg, menu.normalBg,
             kRuleGlyph);
  if (layout.look.shadow) DrawShadow(box);
}

void DrawItem(const MenuRecord& menu, const MenuLayout& layout, int item, bool highlighted) {
  const int columns = std::max(menu.columns, 1);
  const int row = layout.firstItemRow + (item - 1) / columns;
  // Items run across before down: with 3 columns, item 5 lands in the second row, second column.
  const int column =
      layout.firstItemColumn + (item - 1) % columns * (layout.itemWidth + kColumnGap);
  std::string text = Label(menu.labelStyle, item) + menu.items[item];
  // Padding gives every item's highlight bar the same length, whatever its text.
  text.resize(layout.itemWidth, ' ');
  const int fg = highlighted ? menu.highlightFg : menu.normalFg;
  const int bg = highlighted ? menu.highlightBg : menu.normalBg;
  // The marker has its own cell before the item; the blank in the other branch wipes it when the
  // highlight moves on.
  if (highlighted)
    WriteAt(column - 1, row, menu.frameFg, menu.highlightBg, std::string(1, kMarkerGlyph));
  else
    WriteAt(column - 1, row, menu.normalFg, menu.normalBg, " ");
  WriteAt(column, row, fg, bg, text);
}

// The item a label key chooses, or 0 when the key is no label of this menu.
int LabelledItem(const MenuRecord& menu, int key) {
  int item = 0;
  const LabelStyle style = menu.labelStyle;
  const bool digits = style == LabelStyle::Digit || style == LabelStyle::FunctionKey;
  if (digits && key >= '1' && key <= '9') item = key - '0';
  if (style == LabelStyle::Letter && key >= 'a' && key <= 'z') item = key - 'a' + 1;
  if (style == LabelStyle::Letter && key >= 'A' && key <= 'Z') item = key - 'A' + 1;
  if (style == LabelStyle::FunctionKey && key >= kKeyF1 && key <= kKeyF10) item = key - kKeyF1 + 1;
  // A label past the last item counts as no label: '7' in a menu of 4 items gives 0.
  return item <= menu.itemCount ? item : 0;
}

}  // namespace

MenuResult RunMenu(const MenuRecord& menu, RemoveAfter removeAfter, int choice) {
  if (menu.itemCount < 1) return {choice, false};
  const MenuLayout layout = LayOut(menu);
  const Rect& box = layout.box;
  // This must come before DrawFrame, or the copy would hold the menu itself. PushSavedRegion clips
  // the parts that lie off the screen.
  if (removeAfter == RemoveAfter::Yes) PushSavedRegion({box.x1 - 1, box.y1, box.x2, box.y2 + 1});
  DrawFrame(menu, layout);
  // A choice out of range moves to the nearest item. The clamp needs an item count of at least 1,
  // which the early return ensures.
  int current = std::clamp(choice, 1, menu.itemCount);
  for (int item = 1; item <= menu.itemCount; ++item) DrawItem(menu, layout, item, item == current);

  bool chosen = false;
  bool escaped = false;
  while (!chosen) {
    const int key = GetKey();
    int next = current;
    // Labels are tried before the movement keys. The loop body still runs to its end, so the
    // highlight reaches the chosen item before the menu ends.
    if (const int labelled = LabelledItem(menu, key); labelled > 0) {
      next = labelled;
      chosen = true;
    } else if (key == kKeyEnter || key == kMouseEnter) {
      chosen = true;
    } else if (key == kKeyEsc || key == kMouseEsc) {
      if (menu.allowEsc) {
        escaped = true;
        chosen = true;
      } else {
        // Where Esc is not allowed, it only moves the highlight to the last item and the menu
        // stays open.
        next = menu.itemCount;
      }
    } else if (key == kKeyDown || key == kKeyRight || key == kKeySpace) {
      next = current == menu.itemCount ? 1 : current + 1;
    } else if (key == kKeyUp || key == kKeyLeft) {
      next = current == 1 ? menu.itemCount : current - 1;
    } else if (key == kKeyHome) {
      next = 1;
    } else if (key == kKeyEnd) {
      next = menu.itemCount;
    } else if (key == kMouseDown) {
      // Mouse movement stops at the first and last items, where the arrow keys wrap round.
      next = std::min(current + 1, menu.itemCount);
    } else if (key == kMouseUp) {
      next = std::max(current - 1, 1);
    }
    if (next != current) {
      DrawItem(menu, layout, current, false);
      DrawItem(menu, layout, next, true);
      current = next;
    }
  }
  if (removeAfter == RemoveAfter::Yes) PopSavedRegion();
  return {current, escaped};
}
