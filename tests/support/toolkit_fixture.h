#pragma once
// A fresh in-memory 80 x 25 screen with scripted keys for every test.

#include <gtest/gtest.h>

#include <string>

#include "ui/headless_backend.h"
#include "ui/screen.h"

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheScreen() = ScreenBuffer{};
    DiscardAllPanels();
    UseBackend(backend);
  }

  static std::string Row(int row, int from = 1, int to = kScreenColumns) {
    return RowText(TheScreen(), row, from, to);
  }
  static int Fg(int column, int row) { return ForegroundOf(TheScreen().At(column, row).attribute); }
  static int Bg(int column, int row) { return BackgroundOf(TheScreen().At(column, row).attribute); }
  static unsigned char Glyph(int column, int row) { return TheScreen().At(column, row).glyph; }

  HeadlessBackend backend;
};
