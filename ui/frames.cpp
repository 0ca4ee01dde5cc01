/*
 * Draws framed boxes into the screen buffer and animates one opening from its centre. GrowBox
 * calls DrawBox for each step, presents the result and sleeps, so its caller is held up until the
 * box has its full size. DrawBox alone presents nothing itself.
 */
#include "ui/frames.h"

#include <array>

#include "ui/display_backend.h"
#include "ui/screen.h"

namespace {

struct FrameGlyphs {
  uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};

// Code page 437 line-drawing characters, indexed by frame style.
constexpr std::array<FrameGlyphs, 5> kFrames = {{
    {' ', ' ', ' ', ' ', ' ', ' '},  // none: not drawn
    {218, 196, 191, 179, 192, 217},  // single
    {201, 205, 187, 186, 200, 188},  // double
    {214, 196, 183, 186, 211, 189},  // double vertical, single horizontal
    {213, 205, 184, 179, 212, 190},  // single vertical, double horizontal
}};

constexpr int kGrowSteps = 8;
constexpr int kGrowStepMs = 20;

}  // namespace

void DrawBox(const Rect& box, int fg, int bg, FrameStyle style) {
  const auto [x1, y1, x2, y2] = box;
  ClearArea(x1, y1, x2, y2, fg, bg);
  if (style == FrameStyle::None) return;
  // The style's value is the index, so the table rows must keep the order of the enum.
  const FrameGlyphs& frame = kFrames[static_cast<size_t>(style)];
  const uint8_t attribute = MakeAttribute(fg, bg);
  for (int column = x1 + 1; column < x2; ++column) {
    PutCell(column, y1, frame.horizontal, attribute);
    PutCell(column, y2, frame.horizontal, attribute);
  }
  for (int row = y1 + 1; row < y2; ++row) {
    PutCell(x1, row, frame.vertical, attribute);
    PutCell(x2, row, frame.vertical, attribute);
  }
  PutCell(x1, y1, frame.topLeft, attribute);
  PutCell(x2, y1, frame.topRight, attribute);
  PutCell(x1, y2, frame.bottomLeft, attribute);
  PutCell(x2, y2, frame.bottomRight, attribute);
  NoteScreenChanged();
}

void GrowBox(int x1, int y1, int x2, int y2, int fg, int bg, FrameStyle frame) {
  const int centreColumn = (x1 + x2) / 2;
  const int centreRow = (y1 + y2) / 2;
  for (int step = 1; step <= kGrowSteps; ++step) {
    // Multiplying before dividing makes the last step land exactly on the given corners. With x1 =
    // 10 and x2 = 31 the centre is 20: step 4 spans columns 15 to 25, step 8 spans 10 to 31.
    DrawBox({centreColumn - (centreColumn - x1) * step / kGrowSteps,
             centreRow - (centreRow - y1) * step / kGrowSteps,
             centreColumn + (x2 - centreColumn) * step / kGrowSteps,
             centreRow + (y2 - centreRow) * step / kGrowSteps},
            fg, bg, frame);
    Backend().Present(false);
    // No sleep after the last step, as the full box is already presented.
    if (step < kGrowSteps) Backend().SleepMs(kGrowStepMs);
  }
}
