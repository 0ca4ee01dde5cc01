#include "standings/html_page.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pool/pool_state.h"
#include "standings/season_view.h"
#include "standings/standings_tables.h"
#include "text/cp437.h"
#include "text/text.h"

namespace {

constexpr std::string_view kPageStart = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Hockey Pool Standings</title>
<style>
body { font-family: system-ui, sans-serif; line-height: 1.35; color: #111; background: #fff;
  max-width: 60rem; margin: 0 auto; padding: 0.75rem; }
h1 { font-size: 1.5rem; margin: 0.25rem 0 0.5rem; }
h2 { font-size: 1.2rem; margin: 1.5rem 0 0.5rem; border-bottom: 2px solid #1a4d8f; }
h3 { font-size: 1.05rem; margin: 1rem 0 0.25rem; }
p { margin: 0.25rem 0; }
.scroll { overflow-x: auto; }
table { border-collapse: collapse; font-size: 0.9rem; }
th, td { padding: 0.3rem 0.5rem; border-bottom: 1px solid #ccc; text-align: left; }
th { background: #e8eef7; white-space: nowrap; }
tr.eliminated td { color: #666; font-style: italic; }
.under { display: none; }
@media (max-width: 30rem) {
  body { padding: 0.4rem; }
  th, td { padding: 0.25rem 0.2rem; font-size: 0.8rem; }
  .under { display: block; font-size: 0.75rem; color: #555; }
  .under span { white-space: nowrap; margin-right: 0.5em; }
}
@media print {
  body { max-width: none; padding: 0; font-size: 10pt; }
  .scroll { overflow: visible; }
  th { background: none; }
  tr, .person { break-inside: avoid; }
  h2, h3 { break-after: avoid; }
}
)";

// After the rules of the columns, which depend on the pool (pool/enabled_categories.h).
constexpr std::string_view kHeadEnd = R"(</style>
</head>
<body>
<h1>Hockey Pool Standings</h1>
)";

constexpr std::string_view kLegend =
    R"(<p class="legend">Players whose team is out of the playoffs are shown in italics, with
&ldquo;no&rdquo; under Active.</p>
)";

constexpr std::string_view kPageEnd = "</body>\n</html>\n";

// A no-break space, in UTF-8: a count stays beside its title under the name.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// What a character that must not stand as itself in an element or a quoted attribute
// is written as; empty for every other character.
constexpr std::string_view EntityOf(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&#39;";
    default:
      return {};
  }
}

// Per byte, whether EntityOf has an entity for it: looked up for every character of
// every name on the page.
constexpr std::array<bool, 256> kHasEntity = [] {
  std::array<bool, 256> has{};
  for (int c = 0; c < 256; ++c) has[c] = !EntityOf(static_cast<char>(c)).empty();
  return has;
}();

// Hands `append` the text in runs of the characters that stand as themselves and the
// entities of the others.
template <typename Append>
void Escape(std::string_view text, Append append) {
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!kHasEntity[static_cast<uint8_t>(text[i])]) continue;
    append(text.substr(run, i - run));
    append(EntityOf(text[i]));
    run = i + 1;
  }
  append(text.substr(run));
}

// The page is made in pieces of this size, each handed on as soon as it is full, so that
// the largest pool's page is never held whole: taking its memory from the system would
// cost more than making its text.
constexpr size_t kPagePiece = 32 * 1024;

// Copies a text to `to`. Most texts on the page are a few characters long (a tag, a count,
// a name), and for those the call of a general copy would take longer than the copy: such
// a text is copied inline in two pieces, its first and last bytes, which overlap where it
// is shorter than twice their size.
inline void CopyText(char* to, std::string_view text) {
  const char* from = text.data();
  const size_t size = text.size();
  const auto copyEnds = [&]<typename Piece>(Piece) {
    Piece first, last;
    std::memcpy(&first, from, sizeof first);
    std::memcpy(&last, from + size - sizeof last, sizeof last);
    std::memcpy(to, &first, sizeof first);
    std::memcpy(to + size - sizeof last, &last, sizeof last);
  };
  if (size > 16) {
    std::memcpy(to, from, size);
  } else if (size >= 8) {
    copyEnds(uint64_t{});
  } else if (size >= 4) {
    copyEnds(uint32_t{});
  } else if (size > 0) {
    to[0] = from[0];
    to[size / 2] = from[size / 2];
    to[size - 1] = from[size - 1];
  }
}

// The page as it is made: every part appends to it in place, and it hands on each piece
// of the page as it fills up.
class PageText {
 public:
  explicit PageText(const PageOutput& output)
      : output_(output), piece_(new char[kPagePiece]), next_(piece_.get()) {}

  void Append(std::string_view text) {
    if (text.size() > static_cast<size_t>(piece_.get() + kPagePiece - next_)) {
      HandOn();
      if (text.size() > kPagePiece) return output_(text);
    }
    CopyText(next_, text);
    next_ += text.size();
  }
  PageText& operator+=(std::string_view text) {
    Append(text);
    return *this;
  }

  void AppendEscaped(std::string_view text) {
    Escape(text, [this](std::string_view piece) { Append(piece); });
  }

  // What is made so far goes on.
  void HandOn() {
    if (next_ != piece_.get()) output_({piece_.get(), static_cast<size_t>(next_ - piece_.get())});
    next_ = piece_.get();
  }

 private:
  const PageOutput& output_;
  const std::unique_ptr<char[]> piece_;  // left unfilled: only what is written is touched
  char* next_;
};

// The tables of the page, each its own class; scorers and picks have the same columns.
struct PageTableKind {
  std::string_view name;
  std::vector<TableColumn> columns;
};

// The cells of the columns that `which` picks, in every table of the page, as a list
// of selectors, a run of neighbouring columns as one: ".scorers tr>:nth-child(1)",
// ".scorers tr>:nth-child(n+5):nth-child(-n+12)".
template <typename Which>
std::string ColumnSelectors(const std::vector<PageTableKind>& kinds, Which which) {
  std::string selectors;
  for (const PageTableKind& kind : kinds)
    for (size_t first = 0; first < kind.columns.size(); ++first) {
      if (!which(kind.columns[first])) continue;
      size_t last = first;
      while (last + 1 < kind.columns.size() && which(kind.columns[last + 1])) ++last;
      if (!selectors.empty()) selectors += ", ";
      selectors.append(".").append(kind.name).append(" tr>:nth-child(");
      if (last == first)
        selectors.append(std::to_string(first + 1)).append(")");
      else
        selectors.append("n+")
            .append(std::to_string(first + 1))
            .append("):nth-child(-n+")
            .append(std::to_string(last + 1))
            .append(")");
      first = last;
    }
  return selectors;
}

// What the columns of the tables look like, set once for a column rather than on each of
// its cells: numbers line up on the right, and a phone's screen has room for the rank,
// the team, the name, the points and whether the team is still in; the other columns are
// left out there, or shown under the name.
void AppendColumnRules(PageText& page, const std::vector<PageTableKind>& kinds) {
  page += ColumnSelectors(kinds, [](const TableColumn& column) { return column.numeric; });
  page += " {\n  text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }\n";
  const std::string narrow = ColumnSelectors(
      kinds, [](const TableColumn& column) { return column.narrow != OnNarrowScreen::Shown; });
  if (narrow.empty()) return;
  page += "@media (max-width: 30rem) {\n  ";
  page += narrow;
  page += " { display: none; }\n}\n";
}

// A number column holds the program's own numbers, never a character to escape, and a
// column of the program's own words none either.
void AppendCellText(PageText& page, const TableColumn& column, std::string_view text) {
  if (column.numeric || column.programWords)
    page += text;
  else
    page.AppendEscaped(text);
}

// Appends each row of a table as it is made. A cell's end tag is left out, as HTML lets
// it be: the next cell or the row's end closes it.
class PageRows : public TableWriter {
 public:
  PageRows(PageText& page, const std::vector<TableColumn>& columns)
      : page_(page), columns_(columns), rowName_(columns.size()) {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].rowName) rowName_ = i;
      if (columns[i].narrow != OnNarrowScreen::UnderName) continue;
      std::string opening = "<span>";
      Escape(columns[i].title, [&](std::string_view piece) { opening.append(piece); });
      underName_.push_back({i, opening.append(kNoBreakSpace)});
    }
  }

  void Row(const TableRow& row) override {
    page_ += row.eliminated ? "<tr class=\"eliminated\">" : "<tr>";
    for (size_t i = 0; i < row.cells.size(); ++i) {
      page_ += "<td>";
      AppendCellText(page_, columns_[i], row.cells[i]);
      if (i == rowName_) AppendUnderName(row);
    }
    page_ += "</tr>\n";
  }

 private:
  // The cells a narrow screen shows under the row's name, each as its column's title and
  // the cell.
  void AppendUnderName(const TableRow& row) {
    if (underName_.empty()) return;
    page_ += "<span class=\"under\">";
    for (const auto& [column, opening] : underName_) {
      page_ += opening;
      AppendCellText(page_, columns_[column], row.cells[column]);
      page_ += "</span> ";
    }
    page_ += "</span>";
  }

  PageText& page_;
  const std::vector<TableColumn>& columns_;
  size_t rowName_;  // the column of the row's name; none when past the last
  // The columns shown under the name, each with the opening of its cells there.
  std::vector<std::pair<size_t, std::string>> underName_;
};

// A table of one kind, its rows appended by writeRows through the writer it is given.
template <typename WriteRows>
void AppendTable(PageText& page, const PageTableKind& kind, WriteRows writeRows) {
  page += "<div class=\"scroll\"><table class=\"";
  page += kind.name;
  page += "\">\n<thead><tr>";
  for (const TableColumn& column : kind.columns) {
    page += "<th>";
    page.AppendEscaped(column.title);
  }
  page += "</tr></thead>\n<tbody>\n";
  PageRows rows(page, kind.columns);
  writeRows(rows);
  page += "</tbody>\n</table></div>\n";
}

// A section of the page, its heading, then what appendBody appends.
template <typename AppendBody>
void AppendSection(PageText& page, std::string_view id, std::string_view heading,
                   AppendBody appendBody) {
  page += "<section id=\"";
  page += id;
  page += "\">\n<h2>";
  page += heading;
  page += "</h2>\n";
  appendBody();
  page += "</section>\n";
}

void AppendPerson(PageText& page, const PoolState& pool, const PageTableKind& picks,
                  const PickPlayers& players, int16_t person) {
  const PersonRecord& record = pool.persons[person];
  page += "<article class=\"person\">\n<h3>";
  page.AppendEscaped(Utf8FromCp437(record.name.Text()));
  page += "</h3>\n<p class=\"total\">Total Points Accumulated : ";
  page += IntToText(record.points);
  page += "</p>\n";
  AppendTable(page, picks, [&](TableWriter& rows) { WritePicksRows(pool, players, person, rows); });
  page += "</article>\n";
}

}  // namespace

void WriteStandingsPage(const PoolState& pool, const SeasonView& season, const PageOutput& output) {
  const LeadersShown shown{true, season.movement ? &*season.movement : nullptr};
  const std::vector<PageTableKind> kinds = {{"leaders", LeadersColumns(shown)},
                                            {"scorers", ScorersColumns(pool.rules)},
                                            {"picks", PicksColumns(pool.rules)}};
  PageText page(output);
  page += kPageStart;
  AppendColumnRules(page, kinds);
  page += kHeadEnd;
  // The save shown, so that a page passed on by mail still says which update it is.
  if (!season.savedLine.empty()) {
    page += "<p class=\"saved\">Standings ";
    page += season.savedLine;
    page += ".</p>\n";
  }
  if (season.movement) {
    page += "<p class=\"since\">Change and Gained: since ";
    page += season.sinceLine;
    page += ".</p>\n";
  }
  page += kLegend;
  page += "<p class=\"legend\">People with equal totals share a rank.</p>\n";
  AppendSection(page, "leaders", "Pool Leaders", [&] {
    AppendTable(page, kinds[0], [&](TableWriter& rows) { WriteLeadersRows(pool, shown, rows); });
  });
  AppendSection(page, "scorers", "Hockey Player Scoring Leaders", [&] {
    AppendTable(page, kinds[1], [&](TableWriter& rows) { WriteScorersRows(pool, rows); });
  });
  AppendSection(page, "people", "Individual Statistics", [&] {
    const PickPlayers players(pool);
    for (int16_t person = 1; person <= pool.personCount; ++person)
      AppendPerson(page, pool, kinds[2], players, person);
  });
  page += kPageEnd;
  page.HandOn();
}
