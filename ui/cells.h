#pragma once
// The 80 x 25 cell buffer that every toolkit operation draws into.

#include <array>
#include <cstdint>

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

// One character cell: a code page 437 byte and a text-mode attribute
// (foreground + 16 x background).
struct Cell {
  uint8_t glyph = ' ';
  uint8_t attribute = 0x07;
  bool consoleColours = true;  // written in the colours the terminal had at start
  bool operator==(const Cell&) const = default;
};

enum class CursorShape : uint8_t { Hidden, Underline, Block };

struct ScreenBuffer {
  std::array<Cell, kScreenColumns * kScreenRows> cells{};
  int cursorColumn = 1;
  int cursorRow = 1;
  CursorShape cursorShape = CursorShape::Underline;

  // Columns and rows are 1-based; callers check OnScreen first.
  Cell& At(int column, int row) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
  const Cell& At(int column, int row) const {
    return cells[(row - 1) * kScreenColumns + (column - 1)];
  }
  bool operator==(const ScreenBuffer&) const = default;
};

ScreenBuffer& TheScreen();

constexpr bool OnScreen(int column, int row) {
  return column >= 1 && column <= kScreenColumns && row >= 1 && row <= kScreenRows;
}

constexpr uint8_t MakeAttribute(int foreground, int background) {
  return static_cast<uint8_t>((foreground & 0x0F) | ((background & 0x0F) << 4));
}
constexpr int ForegroundOf(uint8_t attribute) { return attribute & 0x0F; }
constexpr int BackgroundOf(uint8_t attribute) { return attribute >> 4; }

// Writes one cell in toolkit colours, ignoring places off the screen.
void PutCell(int column, int row, uint8_t glyph, uint8_t attribute);

// Tells the backend the buffer changed, so it can bring the display up to date by frames.
void NoteScreenChanged();
