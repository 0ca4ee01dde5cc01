#include "standings/csv_output.h"

#include <string_view>
#include <vector>

namespace {

// A spreadsheet opening the file would run a text cell that begins as a formula does
// (=HYPERLINK(...) is a name the program accepts); with a leading apostrophe it is
// shown as the text it is. Number columns hold the program's own numbers, a negative
// count included, and stay numbers.
std::string TextCell(std::string_view text) {
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
    return "'" + std::string(text);
  return std::string(text);
}

void AppendField(std::string& csv, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    csv += field;
    return;
  }
  csv += '"';
  for (char c : field) {
    if (c == '"') csv += '"';
    csv += c;
  }
  csv += '"';
}

void AppendRecord(std::string& csv, const std::vector<std::string>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) csv += ',';
    AppendField(csv, fields[i]);
  }
  csv += "\r\n";
}

}  // namespace

std::string CsvOf(const Table& table) {
  std::vector<std::string> titles;
  for (const TableColumn& column : table.columns) titles.push_back(column.title);
  std::string csv;
  AppendRecord(csv, titles);
  for (const TableRow& row : table.rows) {
    std::vector<std::string> cells = row.cells;
    for (size_t i = 0; i < cells.size(); ++i)
      if (!table.columns[i].numeric) cells[i] = TextCell(cells[i]);
    AppendRecord(csv, cells);
  }
  return csv;
}
