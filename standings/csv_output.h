#pragma once
// A table as CSV (RFC 4180): a header row of the column titles, then one record a row,
// each ended by CR LF; a field holding a comma, a double quote or a line break is put in
// double quotes, with each double quote in it doubled. A cell of a text column that
// begins with =, +, -, @, tab or CR gets a leading ' so that no spreadsheet takes it
// for a formula; number columns are written as they are.

#include <string>

#include "standings/standings_tables.h"

std::string CsvOf(const Table& table);
