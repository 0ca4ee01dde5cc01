#include "ui/menu.h"

#include <algorithm>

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

std::string Label(int labelStyle, int item) {
  std::string label;
  if (labelStyle == 1) label = IntToText(item);
  if (labelStyle == 2) label = static_cast<char>('A' + item - 1);
  if (labelStyle == 3) label = 'F' + IntToText(item);
  if (labelStyle >= 1 && labelStyle <= 3) label += ' ';
  return label;
}

struct MenuLayout {
  int x1, y1, x2, y2;
  int headingRow;  // first heading line
  int ruleRow;     // 0 when there are no headings
  int firstItemRow;
  int firstItemColumn;
  int itemWidth;  // every labelled item is padded to the longest
  int rowsOfItems;
  bool shadow;
  int frameStyle;  // 0 none, 1 to 4
};

MenuLayout LayOut(const MenuRecord& menu) {
  MenuLayout layout{};
  const int columns = std::max(menu.columns, 1);
  for (int item = 1; item <= menu.itemCount; ++item)
    layout.itemWidth =
        std::max(layout.itemWidth,
                 static_cast<int>(Label(menu.labelStyle, item).size() + menu.items[item].size()));
  layout.rowsOfItems = (menu.itemCount + columns - 1) / columns;
  const int headings = !menu.heading1.empty() + !menu.heading2.empty();
  // Edge, margin and marker on the left; margin and edge on the right.
  const int width = 1 + menu.margin + 1 + columns * layout.itemWidth + (columns - 1) * kColumnGap +
                    menu.margin + 1;
  // Top edge, headings with a rule and a blank line under them, items, bottom edge.
  const int height = 1 + (headings > 0 ? headings + 2 : 0) + layout.rowsOfItems + 1;
  layout.x1 = menu.left > 0 ? menu.left : (kScreenColumns - width) / 2 + 1;
  layout.y1 = menu.top > 0 ? menu.top : (kScreenRows - height) / 2 + 1;
  layout.x2 = layout.x1 + width - 1;
  layout.y2 = layout.y1 + height - 1;
  layout.headingRow = layout.y1 + 1;
  layout.ruleRow = headings > 0 ? layout.headingRow + headings : 0;
  layout.firstItemRow = headings > 0 ? layout.ruleRow + 2 : layout.y1 + 1;
  layout.firstItemColumn = layout.x1 + 1 + menu.margin + 1;
  layout.shadow = menu.boxStyle >= 5;
  layout.frameStyle = menu.boxStyle >= 1 && menu.boxStyle <= 4   ? menu.boxStyle
                      : menu.boxStyle >= 6 && menu.boxStyle <= 9 ? menu.boxStyle - 5
                                                                 : 0;
  return layout;
}

void DrawShadow(const MenuLayout& layout) {
  ClearArea(layout.x1 - 1, layout.y1 + 1, layout.x1 - 1, layout.y2 + 1, kShadowFg, kShadowBg);
  ClearArea(layout.x1, layout.y2 + 1, layout.x2 - 2, layout.y2 + 1, kShadowFg, kShadowBg);
}

void DrawHeading(const MenuRecord& menu, const MenuLayout& layout, int row,
                 const std::string& heading) {
  const int width = layout.x2 - layout.x1 + 1;
  WriteAt(layout.x1 + (width - static_cast<int>(heading.size())) / 2, row, menu.highlightFg,
          menu.normalBg, heading);
}

void DrawFrame(const MenuRecord& menu, const MenuLayout& layout) {
  DrawBox(layout.x1, layout.y1, layout.x2, layout.y2, menu.frameFg, menu.normalBg,
          layout.frameStyle);
  if (menu.boxStyle == 5)
    FillArea(layout.x1, layout.y1, layout.x2, layout.y1, menu.frameFg, menu.normalBg, kTopBarGlyph);
  int row = layout.headingRow;
  for (const std::string* heading : {&menu.heading1, &menu.heading2})
    if (!heading->empty()) DrawHeading(menu, layout, row++, *heading);
  if (menu.boxStyle == 5 && layout.ruleRow > 0)
    FillArea(layout.x1, layout.ruleRow, layout.x2, layout.ruleRow, menu.frameFg, menu.normalBg,
             kRuleGlyph);
  if (layout.shadow) DrawShadow(layout);
}

void DrawItem(const MenuRecord& menu, const MenuLayout& layout, int item, bool highlighted) {
  const int columns = std::max(menu.columns, 1);
  const int row = layout.firstItemRow + (item - 1) / columns;
  const int column =
      layout.firstItemColumn + (item - 1) % columns * (layout.itemWidth + kColumnGap);
  std::string text = Label(menu.labelStyle, item) + menu.items[item];
  text.resize(layout.itemWidth, ' ');
  const int fg = highlighted ? menu.highlightFg : menu.normalFg;
  const int bg = highlighted ? menu.highlightBg : menu.normalBg;
  if (highlighted)
    WriteAt(column - 1, row, menu.frameFg, menu.highlightBg, std::string(1, kMarkerGlyph));
  else
    WriteAt(column - 1, row, menu.normalFg, menu.normalBg, " ");
  WriteAt(column, row, fg, bg, text);
}

// The item a label key chooses, or 0 when the key is no label of this menu.
int LabelledItem(const MenuRecord& menu, int key) {
  int item = 0;
  if ((menu.labelStyle == 1 || menu.labelStyle == 3) && key >= '1' && key <= '9') item = key - '0';
  if (menu.labelStyle == 2 && key >= 'a' && key <= 'z') item = key - 'a' + 1;
  if (menu.labelStyle == 2 && key >= 'A' && key <= 'Z') item = key - 'A' + 1;
  if (menu.labelStyle == 3 && key >= kKeyF1 && key <= kKeyF10) item = key - kKeyF1 + 1;
  return item <= menu.itemCount ? item : 0;
}

}  // namespace

void RunMenu(const MenuRecord& menu, int removeAfter, int& choice, int& code) {
  code = 0;
  if (menu.itemCount < 1) return;
  const MenuLayout layout = LayOut(menu);
  if (removeAfter == 1) PushSavedRegion(layout.x1 - 1, layout.y1, layout.x2, layout.y2 + 1);
  DrawFrame(menu, layout);
  int current = std::clamp(choice, 1, menu.itemCount);
  for (int item = 1; item <= menu.itemCount; ++item) DrawItem(menu, layout, item, item == current);

  bool chosen = false;
  while (!chosen) {
    const int key = GetKey();
    int next = current;
    if (const int labelled = LabelledItem(menu, key); labelled > 0) {
      next = labelled;
      chosen = true;
    } else if (key == kKeyEnter || key == kMouseEnter) {
      chosen = true;
    } else if (key == kKeyEsc || key == kMouseEsc) {
      if (menu.allowEsc) {
        code = 1;
        chosen = true;
      } else {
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
  choice = current;
  if (removeAfter == 1) PopSavedRegion();
}
