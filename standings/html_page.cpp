#include "standings/html_page.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "pool/pool_state.h"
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
<p class="legend">Players whose team is out of the playoffs are shown in italics, with
&ldquo;no&rdquo; under Active.</p>
)";

constexpr std::string_view kPageEnd = "</body>\n</html>\n";

// The characters that must not stand as themselves in an element or a quoted attribute.
constexpr std::pair<char, std::string_view> kEntities[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                     [c](const auto& pair) { return pair.first == c; });
    if (entity != std::end(kEntities))
      escaped += entity->second;
    else
      escaped += c;
  }
  return escaped;
}

// A phone's screen has room for the rank, the team, the name, the points and whether
// the team is still in: the other columns are left out there, or shown under the name.
std::string ClassesOf(const TableColumn& column) {
  std::string classes;
  if (column.numeric) classes += " num";
  if (column.narrow != OnNarrowScreen::Shown) classes += " wide";
  return classes.empty() ? classes : " class=\"" + classes.substr(1) + "\"";
}

// The cells a narrow screen shows under the row's name, each as its column's title and
// the cell.
std::string UnderName(const Table& table, const TableRow& row) {
  std::string under;
  for (size_t i = 0; i < row.cells.size(); ++i)
    if (table.columns[i].narrow == OnNarrowScreen::UnderName)
      under += "<span>" + Escaped(table.columns[i].title) + "&nbsp;" + Escaped(row.cells[i]) +
               "</span> ";
  return under.empty() ? under : "<span class=\"under\">" + under + "</span>";
}

std::string TableHtml(const Table& table) {
  std::string page = "<div class=\"scroll\"><table>\n<thead><tr>";
  for (const TableColumn& column : table.columns)
    page += "<th" + ClassesOf(column) + " scope=\"col\">" + Escaped(column.title) + "</th>";
  page += "</tr></thead>\n<tbody>\n";
  for (const TableRow& row : table.rows) {
    page += row.eliminated ? "<tr class=\"eliminated\">" : "<tr>";
    for (size_t i = 0; i < row.cells.size(); ++i) {
      const TableColumn& column = table.columns[i];
      page += "<td" + ClassesOf(column) + ">" + Escaped(row.cells[i]);
      if (column.rowName) page += UnderName(table, row);
      page += "</td>";
    }
    page += "</tr>\n";
  }
  page += "</tbody>\n</table></div>\n";
  return page;
}

void AppendSection(std::string& page, std::string_view id, std::string_view heading,
                   std::string_view body) {
  page += "<section id=\"" + std::string(id) + "\">\n<h2>" + std::string(heading) + "</h2>\n";
  page += body;
  page += "</section>\n";
}

std::string PersonHtml(const PoolState& pool, int16_t person) {
  const PersonRecord& record = pool.persons[person];
  return "<article class=\"person\">\n<h3>" + Escaped(Utf8FromCp437(record.name.Text())) +
         "</h3>\n<p class=\"total\">Total Points Accumulated : " + IntToText(record.points) +
         "</p>\n" + TableHtml(PicksTable(pool, person)) + "</article>\n";
}

}  // namespace

std::string StandingsPage(const PoolState& pool) {
  std::string page(kPageStart);
  AppendSection(page, "leaders", "Pool Leaders", TableHtml(LeadersTable(pool)));
  AppendSection(page, "scorers", "Hockey Player Scoring Leaders", TableHtml(ScorersTable(pool)));
  std::string people;
  for (int16_t person = 1; person <= pool.personCount; ++person) people += PersonHtml(pool, person);
  AppendSection(page, "people", "Individual Statistics", people);
  page += kPageEnd;
  return page;
}
