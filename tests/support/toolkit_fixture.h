#pragma once
// A fresh run on the in-memory 80 x 25 screen with scripted keys for every test.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"
#include "tests/support/message_look.h"
#include "tests/support/run_reset.h"
#include "tests/support/scoped_seam.h"
#include "tests/support/screen_picture.h"
#include "ui/headless_backend.h"
#include "ui/screen.h"

// Comes first among the fixture's parts, so the reset happens before the fixture
// installs its own backend.
struct FreshRun {
  FreshRun() { ResetRun(); }
};

class ToolkitTest : public ::testing::Test, private FreshRun {
 protected:
  static std::string Row(int row, int from = 1, int to = kScreenColumns) {
    return RowText(TheScreen(), row, from, to);
  }
  static int Fg(int column, int row) { return ForegroundOf(TheScreen().At(column, row).attribute); }
  static int Bg(int column, int row) { return BackgroundOf(TheScreen().At(column, row).attribute); }
  static unsigned char Glyph(int column, int row) { return TheScreen().At(column, row).glyph; }

  // Pictures of a rectangle of the screen as it stands now (tests/support/screen_picture.h).
  static std::string Picture(int x1, int y1, int x2, int y2) {
    return GlyphPicture(TheScreen(), x1, y1, x2, y2);
  }
  static std::string Foregrounds(int x1, int y1, int x2, int y2) {
    return ForegroundPicture(TheScreen(), x1, y1, x2, y2);
  }
  static std::string Backgrounds(int x1, int y1, int x2, int y2) {
    return BackgroundPicture(TheScreen(), x1, y1, x2, y2);
  }

  // The screen as the key after the first press of key found it (screens recorded).
  const ScreenBuffer& ScreenAfter(int key) const {
    const auto& screens = backend.ScreensAtKeys();
    size_t i = 0;
    while (screens.at(i).key != key) ++i;
    return screens.at(i + 1).screen;
  }

  HeadlessBackend backend;

 private:
  ScopedBackend installed_{backend};
};
