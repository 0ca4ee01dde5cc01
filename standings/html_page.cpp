#include "standings/html_page.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "pool/pool_state.h"
#include "standings/season_view.h"
#include "standings/standings_tables.h"
#include "ui/cp437.h"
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
.num { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
tr.eliminated td { color: #666; font-style: italic; }
.under { display: none; }
@media (max-width: 30rem) {
  body { padding: 0.4rem; }
  th, td { padding: 0.25rem 0.2rem; font-size: 0.8rem; }
  .wide { display: none; }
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
</style>
</head>
<body>
<h1>Hockey Pool Standings</h1>
)";

constexpr std::string_view kLegend =
    R"(<p class="legend">Players whose team is out of the playoffs are shown in italics, with
&ldquo;no&rdquo; under Active.</p>
)";

constexpr std::string_view kPageEnd = "</body>\n</html>\n";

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

// The page is one string that every part appends to as it goes, a text in runs of the
// characters that stand as themselves.
void AppendEscaped(std::string& page, std::string_view text) {
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string_view entity = EntityOf(text[i]);
    if (entity.empty()) continue;
    page.append(text.substr(run, i - run)).append(entity);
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

// The opening tag of a column's cells. A phone's screen has room for the rank, the
// team, the name, the points and whether the team is still in: the other columns are
// left out there, or shown under the name.
std::string OpeningTag(std::string_view tag, const TableColumn& column) {
  std::string classes;
  if (column.numeric) classes += " num";
  if (column.narrow != OnNarrowScreen::Shown) classes += " wide";
  // Appended rather than added to a literal, which GCC 12 falsely warns about.
  std::string opening = std::string("<").append(tag);
  if (!classes.empty()) opening.append(" class=\"").append(classes, 1).append("\"");
  if (tag == "th") opening += " scope=\"col\"";
  return opening + ">";
}

// The cells a narrow screen shows under the row's name, each as its column's title and
// the cell.
void AppendUnderName(std::string& page, const Table& table, const TableRow& row) {
  bool any = false;
  for (size_t i = 0; i < row.cells.size(); ++i) {
    if (table.columns[i].narrow != OnNarrowScreen::UnderName) continue;
    page += any ? "<span>" : "<span class=\"under\"><span>";
    any = true;
    AppendEscaped(page, table.columns[i].title);
    page += "&nbsp;";
    AppendCellText(page, table.columns[i], row.cells[i]);
    page += "</span> ";
  }
  if (any) page += "</span>";
}

void AppendTable(std::string& page, const Table& table) {
  page += "<div class=\"scroll\"><table>\n<thead><tr>";
  std::vector<std::string> cellTags;
  for (const TableColumn& column : table.columns) {
    page += OpeningTag("th", column);
    AppendEscaped(page, column.title);
    page += "</th>";
    cellTags.push_back(OpeningTag("td", column));
  }
  page += "</tr></thead>\n<tbody>\n";
  for (const TableRow& row : table.rows) {
    page += row.eliminated ? "<tr class=\"eliminated\">" : "<tr>";
    for (size_t i = 0; i < row.cells.size(); ++i) {
      page += cellTags[i];
      AppendCellText(page, table.columns[i], row.cells[i]);
      if (table.columns[i].rowName) AppendUnderName(page, table, row);
      page += "</td>";
    }
    page += "</tr>\n";
  }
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

void AppendPerson(std::string& page, const PoolState& pool, const PickPlayers& players,
                  int16_t person) {
  const PersonRecord& record = pool.persons[person];
  page += "<article class=\"person\">\n<h3>";
  AppendEscaped(page, Utf8FromCp437(record.name.Text()));
  page.append("</h3>\n<p class=\"total\">Total Points Accumulated : ")
      .append(IntToText(record.points))
      .append("</p>\n");
  AppendTable(page, PicksTable(pool, players, person));
  page += "</article>\n";
}

}  // namespace

std::string StandingsPage(const PoolState& pool, const SeasonView& season) {
  std::string page(kPageStart);
  // The save shown, so that a page passed on by mail still says which update it is.
  if (!season.savedLine.empty())
    page.append("<p class=\"saved\">Standings ").append(season.savedLine).append(".</p>\n");
  if (season.movement)
    page.append("<p class=\"since\">Change and Gained: since ")
        .append(season.sinceLine)
        .append(".</p>\n");
  page += kLegend;
  page += "<p class=\"legend\">People with equal totals share a rank.</p>\n";
  const LeadersShown shown{true, season.movement ? &*season.movement : nullptr};
  AppendSection(page, "leaders", "Pool Leaders",
                [&] { AppendTable(page, LeadersTable(pool, shown)); });
  AppendSection(page, "scorers", "Hockey Player Scoring Leaders",
                [&] { AppendTable(page, ScorersTable(pool)); });
  AppendSection(page, "people", "Individual Statistics", [&] {
    const PickPlayers players(pool);
    for (int16_t person = 1; person <= pool.personCount; ++person)
      AppendPerson(page, pool, players, person);
  });
  page += kPageEnd;
  return page;
}
