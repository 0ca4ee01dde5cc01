#include "standings/csv_output.h"

#include <algorithm>
#include <string_view>

namespace {

// A spreadsheet opening the file would run a text cell that begins as a formula does
// (=HYPERLINK(...) is a name the program accepts); with a leading apostrophe it is
// shown as the text it is. Number columns hold the program's own numbers, a negative
// count included, and stay numbers.
bool LooksLikeAFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

bool NeedsQuotes(std::string_view field) {
  return std::any_of(field.begin(), field.end(),
                     [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
}

void AppendField(std::string& csv, std::string_view field, bool text) {
  const std::string_view mark = text && LooksLikeAFormula(field) ? "'" : "";
  if (!NeedsQuotes(field)) {
    csv.append(mark).append(field);
    return;
  }
  csv.append("\"").append(mark);
  for (char c : field) {
    if (c == '"') csv += '"';
    csv += c;
  }
  csv += '"';
}

}  // namespace

CsvWriter::CsvWriter(std::string& csv, const std::vector<TableColumn>& columns)
    : csv_(csv), columns_(columns) {
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) csv_ += ',';
    AppendField(csv_, columns[i].title, false);
  }
  csv_ += "\r\n";
}

void CsvWriter::Row(const TableRow& row) {
  for (size_t i = 0; i < row.cells.size(); ++i) {
    if (i > 0) csv_ += ',';
    AppendField(csv_, row.cells[i], !columns_[i].numeric);
  }
  csv_ += "\r\n";
}

std::string CsvOf(const Table& table) {
  std::string csv;
  CsvWriter writer(csv, table.columns);
  for (const TableRow& row : table.rows) writer.Row(row);
  return csv;
}
