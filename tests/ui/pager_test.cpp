/*
 * Checks ShowPaged, which puts eighteen lines on a page, on rows 6 to 23, and waits for a key with
 * a message on row 24. The fixture's Page queues one key per page beforehand, then runs ShowPaged
 * with a callback that notes each line's row and writes its text. The counting tests compare those
 * notes and the keys taken with a table, while the others look at the screens recorded when a key
 * was taken.
 */
#include "ui/pager.h"

#include <string>
#include <utility>
#include <vector>

#include "tests/support/toolkit_fixture.h"

namespace {

// The first message stands below a page that has another after it, the second below the last page.
constexpr PageMessages kMessages{"Press any key to continue.",
                                 "Press any key to return to Main Menu."};
// Different from the closing key, so that ScreenAtKey can tell a page in the middle from the last
// one.
constexpr int kContinueKey = 'c';
constexpr int kCloseKey = 'e';

// A full-screen panel with a heading on row 4 and something left on rows 5 and 24, as
// a list screen has before its first line.
class PagerTest : public ToolkitTest {
 protected:
  void SetUp() override {
    OpenFullScreenPanel();
    WriteAt(2, 4, 14, 1, "Heading");
    WriteAt(2, 5, 14, 1, "left on row 5");
    // Starts at column 60, well beyond the closing message in columns 2 to 38, so a test can tell
    // the message's own cells from the rest of the row.
    WriteAt(60, 24, 14, 1, "left on row 24");
  }

  // Pages through the lines, each drawn as "Line <n>" in yellow, with the keys for the
  // pages that lineCount needs; remembers the row of every line.
  void Page(int lineCount) {
    // The keys must be queued before ShowPaged, which takes them while it runs. For 19 lines, that
    // is one continue key and then the closing key.
    for (int page = 1; page < PagesFor(lineCount); ++page) backend.AddKeys({kContinueKey});
    backend.AddKeys({kCloseKey});
    ShowPaged(lineCount, kMessages, [this](int line, int row) {
      drawn.emplace_back(line, row);
      WriteAt(2, row, 14, 1, "Line " + std::to_string(line));
    });
  }

  static int PagesFor(int lineCount) {
    // Rounds up: 18 lines give 35 / 18 = 1 page, 19 give 36 / 18 = 2. An empty list still has one
    // page, as it waits for the closing key.
    return lineCount == 0 ? 1 : (lineCount + kLinesPerPage - 1) / kLinesPerPage;
  }

  std::vector<std::pair<int, int>> drawn;  // line, row
};

struct PagingCase {
  const char* what;
  int lines;
  int pages;
  int lastPageLines;
};

class PagingCounts : public PagerTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(PagingCounts, PutEachLineOnItsRowAndWaitOncePerPage) {
  const PagingCase& paging = GetParam();
  // Holds the fixture's own formula to the table, since Page queues its keys by it.
  ASSERT_EQ(PagesFor(paging.lines), paging.pages);
  Page(paging.lines);

  EXPECT_EQ(backend.KeysTaken(), static_cast<size_t>(paging.pages));
  EXPECT_EQ(backend.KeysLeft(), 0u);
  ASSERT_EQ(drawn.size(), static_cast<size_t>(paging.lines));
  for (int line = 1; line <= paging.lines; ++line)
    ASSERT_EQ(drawn[line - 1], std::make_pair(line, 6 + (line - 1) % 18)) << "line " << line;
  if (paging.lines > 0) {
    const std::string last = "Line " + std::to_string(paging.lines);
    // Of 600 lines, 33 pages take 594, so the last six end on row 11.
    EXPECT_EQ(Row(5 + paging.lastPageLines, 2, 1 + static_cast<int>(last.size())), last);
  }
  // Rows below a short last page must hold nothing from the page before; a single page has none
  // before it.
  for (int row = 6 + paging.lastPageLines; row <= 23 && paging.pages > 1; ++row)
    EXPECT_EQ(Row(row, 2, 79), std::string(78, ' ')) << "row " << row << " of the last page";
}

INSTANTIATE_TEST_SUITE_P(Lines, PagingCounts,
                         ::testing::Values(PagingCase{"no line", 0, 1, 0},
                                           PagingCase{"one line", 1, 1, 1},
                                           PagingCase{"a full page", 18, 1, 18},
                                           PagingCase{"one past a full page", 19, 2, 1},
                                           PagingCase{"two full pages", 36, 2, 18},
                                           PagingCase{"one past two pages", 37, 3, 1},
                                           PagingCase{"six hundred lines", 600, 34, 6}),
                         NamedByWhat());

TEST_F(PagerTest, AFullPageIsFollowedByTheClosingMessageOnly) {
  backend.RecordScreens();
  Page(18);
  // A single wait means that a full page did not bring up the continue message as well.
  ASSERT_EQ(backend.ScreensAtKeys().size(), 1u);
  const ScreenBuffer& closing = backend.ScreenAtKey(kCloseKey);
  EXPECT_EQ(GlyphPicture(closing, 1, 22, 40, 25), R"(
║Line 17                                
║Line 18                                
║Press any key to return to Main Menu.  
╚═══════════════════════════════════════
)");
  EXPECT_TRUE(ShowsMessage(closing, {24, 2, "Press any key to return to Main Menu.", {14, 4}},
                           kPanelSide, kPanelBlank + kPanelBlank));
  // Read from the live screen once ShowPaged has returned, unlike the recorded one above.
  EXPECT_EQ(Row(24, 2, 38), std::string(37, ' ')) << "the message gives its cells back";
  EXPECT_EQ(Row(24, 60, 73), "left on row 24");
}

TEST_F(PagerTest, TheNextPageStartsOnRow6AfterTheContinueMessageAndAClearedArea) {
  backend.RecordScreens();
  Page(19);
  const ScreenBuffer& firstPage = backend.ScreenAtKey(kContinueKey);
  EXPECT_EQ(GlyphPicture(firstPage, 1, 3, 30, 7), R"(
║                             
║Heading                      
║left on row 5                
║Line 1                       
║Line 2                       
)");
  EXPECT_EQ(GlyphPicture(firstPage, 1, 23, 30, 24), R"(
║Line 18                      
║Press any key to continue.   
)");
  EXPECT_TRUE(ShowsMessage(firstPage, {24, 2, "Press any key to continue.", {14, 4}}, kPanelSide,
                           kPanelBlank + kPanelBlank + kPanelBlank));

  const ScreenBuffer& secondPage = backend.ScreenAtKey(kCloseKey);
  EXPECT_EQ(GlyphPicture(secondPage, 1, 3, 30, 8), R"(
║                             
║Heading                      
║                             
║Line 19                      
║                             
║                             
)");
  EXPECT_EQ(RowText(secondPage, 23, 1, 80), "\xBA" + std::string(78, ' ') + "\xBA");
  EXPECT_EQ(RowText(secondPage, 24, 39, 80), std::string(41, ' ') + "\xBA")
      << "row 24 cleared, beyond the closing message too";
  EXPECT_EQ(ForegroundPicture(secondPage, 1, 5, 12, 7), R"(
BBBBBBBBBBBB
BEEEEEEEBBBB
BBBBBBBBBBBB
)") << "cleared in light cyan on blue; the heading stays yellow";
  EXPECT_EQ(BackgroundPicture(secondPage, 70, 5, 80, 5), R"(
11111111111
)");
}

}  // namespace
