#pragma once
// A list shown a page at a time on an operation's full-screen panel, the same way for
// every list the program pages through: 18 lines a page on rows 6 to 23, a message on
// row 24 that waits for a key before the next page, and one after the last line.

#include <functional>
#include <string_view>

inline constexpr int kPageFirstRow = 6;
inline constexpr int kPageLastRow = 23;
inline constexpr int kLinesPerPage = kPageLastRow - kPageFirstRow + 1;

// What the message on row 24 says: under a page that another follows, and after the
// last line.
struct PageMessages {
  std::string_view morePages;
  std::string_view lastPage;
};

// Calls drawLine(line, row) for the lines 1 to lineCount in order. A line that would
// pass row 23 first waits on messages.morePages and clears rows 5 to 24 inside the
// panel's frame, then starts again at row 6; what the caller drew above row 5 stays.
// Ends by waiting on messages.lastPage.
void ShowPaged(int lineCount, const PageMessages& messages,
               const std::function<void(int line, int row)>& drawLine);
