#include "standings/html_page.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pool/pool_state.h"
#include "standings/season_view.h"
#include "standings/standings_tables.h"
#include "standings/utf8_text.h"
#include "ui/text.h"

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

// The page is one string that every part appends to as it goes, a text in runs of the
// characters that stand as themselves.
void AppendEscaped(std::string& page, std::string_view text) {
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!kHasEntity[static_cast<uint8_t>(text[i])]) continue;
    page.append(text.substr(run, i - run)).append(EntityOf(text[i]));
    run = i + 1;
  }
  page.append(text.substr(run));
}

// A number column holds the program's own numbers, never a character to escape.
void AppendCellText(std::string& page, const TableColumn& column, std::string_view text) {
  if (column.numeric)
    page.append(text);
  else
    AppendEscaped(page, text);
}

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
        selectors.append("n+").append(std::to_string(first + 1))
            .append("):nth-child(-n+").append(std::to_string(last + 1)).append(")");
      first = last;
    }
  return selectors;
}

// What the columns of the tables look like, set once for a column rather than on each of
// its cells: numbers line up on the right, and a phone's screen has room for the rank,
// the team, the name, the points and whether the team is still in; the other columns are
// left out there, or shown under the name.
void AppendColumnRules(std::string& page, const std::vector<PageTableKind>& kinds) {
  page.append(ColumnSelectors(kinds, [](const TableColumn& column) { return column.numeric; }))
      .append(" {\n  text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }\n");
  const std::string narrow = ColumnSelectors(
      kinds, [](const TableColumn& column) { return column.narrow != OnNarrowScreen::Shown; });
  if (!narrow.empty())
    page.append("@media (max-width: 30rem) {\n  ").append(narrow).append(" { display: none; }\n}\n");
}

// The page is made in pieces of about this size, each handed on when it is full, so that
// the largest pool's page is never held whole: its memory would cost more to take from
// the system than its text costs to make.
constexpr size_t kPagePiece = 32 * 1024;
// Room for a piece and for the row that fills it.
constexpr size_t kPageRoom = kPagePiece + 8 * 1024;

// Appends each row of a table as it is made, and hands on the page so far once it is a
// piece. A cell's end tag is left out, as HTML lets it be: the next cell or the row's
// end closes it.
class PageRows : public TableWriter {
 public:
  PageRows(std::string& page, const PageOutput& output, const std::vector<TableColumn>& columns)
      : page_(page), output_(output), columns_(columns) {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].narrow != OnNarrowScreen::UnderName) continue;
      std::string opening = "<span>";
      AppendEscaped(opening, columns[i].title);
      underName_.push_back({i, opening.append(kNoBreakSpace)});
    }
  }

  void Row(const TableRow& row) override {
    page_ += row.eliminated ? "<tr class=\"eliminated\">" : "<tr>";
    for (size_t i = 0; i < row.cells.size(); ++i) {
      page_ += "<td>";
      AppendCellText(page_, columns_[i], row.cells[i]);
      if (columns_[i].rowName) AppendUnderName(row);
    }
    page_ += "</tr>\n";
    if (page_.size() < kPagePiece) return;
    output_(page_);
    page_.clear();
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

  std::string& page_;
  const PageOutput& output_;
  const std::vector<TableColumn>& columns_;
  std::vector<std::pair<size_t, std::string>> underName_;  // a column and its cells' opening
};

// A table of one kind, its rows appended by writeRows through the writer it is given.
template <typename WriteRows>
void AppendTable(std::string& page, const PageOutput& output, const PageTableKind& kind,
                 WriteRows writeRows) {
  page.append("<div class=\"scroll\"><table class=\"").append(kind.name).append("\">\n<thead><tr>");
  for (const TableColumn& column : kind.columns) {
    page += "<th>";
    AppendEscaped(page, column.title);
  }
  page += "</tr></thead>\n<tbody>\n";
  PageRows rows(page, output, kind.columns);
  writeRows(rows);
  page += "</tbody>\n</table></div>\n";
}

// A section of the page, its heading, then what appendBody appends.
template <typename AppendBody>
void AppendSection(std::string& page, std::string_view id, std::string_view heading,
                   AppendBody appendBody) {
  page.append("<section id=\"").append(id).append("\">\n<h2>").append(heading).append("</h2>\n");
  appendBody();
  page += "</section>\n";
}

void AppendPerson(std::string& page, const PageOutput& output, const PoolState& pool,
                  const PageTableKind& picks, const PickPlayers& players, int16_t person) {
  const PersonRecord& record = pool.persons[person];
  page += "<article class=\"person\">\n<h3>";
  AppendEscaped(page, Utf8FromCp437(record.name.Text()));
  page.append("</h3>\n<p class=\"total\">Total Points Accumulated : ")
      .append(IntToText(record.points))
      .append("</p>\n");
  AppendTable(page, output, picks,
              [&](TableWriter& rows) { WritePicksRows(pool, players, person, rows); });
  page += "</article>\n";
}

}  // namespace

void WriteStandingsPage(const PoolState& pool, const SeasonView& season,
                        const PageOutput& output) {
  const LeadersShown shown{true, season.movement ? &*season.movement : nullptr};
  const std::vector<PageTableKind> kinds = {{"leaders", LeadersColumns(shown)},
                                            {"scorers", ScorersColumns(pool.rules)},
                                            {"picks", PicksColumns(pool.rules)}};
  std::string page;
  page.reserve(kPageRoom);
  page += kPageStart;
  AppendColumnRules(page, kinds);
  page += kHeadEnd;
  // The save shown, so that a page passed on by mail still says which update it is.
  if (!season.savedLine.empty())
    page.append("<p class=\"saved\">Standings ").append(season.savedLine).append(".</p>\n");
  if (season.movement)
    page.append("<p class=\"since\">Change and Gained: since ")
        .append(season.sinceLine)
        .append(".</p>\n");
  page += kLegend;
  page += "<p class=\"legend\">People with equal totals share a rank.</p>\n";
  AppendSection(page, "leaders", "Pool Leaders", [&] {
    AppendTable(page, output, kinds[0],
                [&](TableWriter& rows) { WriteLeadersRows(pool, shown, rows); });
  });
  AppendSection(page, "scorers", "Hockey Player Scoring Leaders", [&] {
    AppendTable(page, output, kinds[1], [&](TableWriter& rows) { WriteScorersRows(pool, rows); });
  });
  AppendSection(page, "people", "Individual Statistics", [&] {
    const PickPlayers players(pool);
    for (int16_t person = 1; person <= pool.personCount; ++person)
      AppendPerson(page, output, pool, kinds[2], players, person);
  });
  page += kPageEnd;
  output(page);
}
