#pragma once
// A table as CSV (RFC 4180): a header row of the column titles, then one record a row,
// each ended by CR LF; a field holding a comma, a double quote or a line break is put in
// double quotes, with each double quote in it doubled. A cell of a text column that
// begins with =, +, -, @, tab or CR gets a leading ' so that no spreadsheet takes it
// for a formula; number columns are written as they are.

#include <string>
#include <vector>

#include "standings/standings_tables.h"

// Appends the header row at once, then each row as it is written.
class CsvWriter : public TableWriter {
 public:
  CsvWriter(std::string& csv, const std::vector<TableColumn>& columns);
  void Row(const TableRow& row) override;

 private:
  std::string& csv_;
  const std::vector<TableColumn>& columns_;
};

// A table held whole as CSV. Published for the tests, which check the CSV of a small
// table; the command writes its tables a row at a time through CsvWriter.
std::string CsvOf(const Table& table);
