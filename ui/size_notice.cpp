/*
 * Words the window-too-small notice and paints it with curses. SizeNoticeLines fills in the sizes
 * and has WrapWords break the text to the window's width, and PaintSizeNotice shows as many of
 * those lines as there are rows.
 */
#include "ui/size_notice.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <algorithm>

#include "ui/cells.h"

namespace {

// The text broken at blanks into lines of at most width characters.
std::vector<std::string> WrapWords(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    // A word longer than the width is cut: at width 4, "enlarge" becomes "enla" and "rge", and the
    // remainder starts the next line.
    while (static_cast<int>(line.size()) > width) {
      lines.push_back(line.substr(0, width));
      line.erase(0, width);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> SizeNoticeLines(int columns, int rows) {
  const std::string notice = "Pucktally needs a window of at least " +
                             std::to_string(kScreenColumns) + " x " + std::to_string(kScreenRows) +
                             "; this one is " + std::to_string(columns) + " x " +
                             std::to_string(rows) + ". Please enlarge it.";
  // With a width of 0 the cutting loop in WrapWords would never shorten its line, so at least 1 is
  // passed.
  return WrapWords(notice, std::max(columns, 1));
}

void PaintSizeNotice(int columns, int rows) {
  werase(stdscr);
  const std::vector<std::string> lines = SizeNoticeLines(columns, rows);
  for (int row = 0; row < rows && row < static_cast<int>(lines.size()); ++row)
    mvwaddnstr(stdscr, row, 0, lines[row].c_str(), columns);
  curs_set(0);
  // Makes the next update clear and redraw the whole terminal, whatever curses believes is on it.
  clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
}
