#include "standings/csv_output.h"

#include <string_view>
#include <vector>

namespace {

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
  for (const TableRow& row : table.rows) AppendRecord(csv, row.cells);
  return csv;
}
