#include "import/league_csv.h"

#include <csv.h>

#include <algorithm>
#include <memory>
#include <string>

#include "import/csv_columns.h"
#include "import/row_values.h"

namespace {

constexpr std::string_view kMisplacedQuote =
    "a quote out of place (a field that holds quotes is quoted, its quotes doubled)";
constexpr std::string_view kQuoteNeverClosed = "a quoted field that is never closed";

// The reading of one file, record by record as the CSV parser gives its fields. The
// parser is fed a line at a time, so that every row is named by the line it starts on.
class CsvReading {
 public:
  explicit CsvReading(const std::vector<NamedColumn>& extraColumns) : extraColumns_(extraColumns) {}

  // The parser's callbacks: a field's text, then the end of its record.
  static void OnField(void* text, size_t length, void* self) {
    static_cast<CsvReading*>(self)->TakeField({static_cast<const char*>(text), length});
  }
  static void OnRecordEnd(int, void* self) { static_cast<CsvReading*>(self)->EndRecord(); }

  // Each line before the parser is fed it. The first line after a record that is not
  // blank starts the next record (the parser passes over blank lines).
  void StartLine(size_t line, std::string_view text) {
    if (betweenRecords_ && text.find_first_not_of(" \t\r\n") != std::string_view::npos) {
      recordLine_ = line;
      betweenRecords_ = false;
    }
  }
  bool Refused() const { return !reading_.refusal.empty(); }
  // The refusal names the line, and the column by its header where a cell is wrong.
  void Refuse(size_t line, std::string_view problem, std::string_view column = {}) {
    if (Refused()) return;
    reading_.refusal = "line " + std::to_string(line);
    if (!column.empty()) reading_.refusal += ", " + std::string(column);
    reading_.refusal += ": " + std::string(problem);
  }
  size_t RecordLine() const { return recordLine_; }

  // Nothing of a refused file is kept.
  LeagueFileReading Result() && {
    if (Refused()) return {{}, std::move(reading_.refusal)};
    return std::move(reading_);
  }

 private:
  void TakeField(std::string_view text) {
    if (Refused()) return;
    const size_t column = field_++;
    if (!headerRead_) {
      header_.emplace_back(text);
      return;
    }
    if (column >= columns_.roles.size() || !columns_.roles[column]) return;
    const ColumnRole role = *columns_.roles[column];
    const std::string_view value = Trimmed(text);
    switch (role.meaning) {
      case ColumnMeaning::PlayerId:
        row_.playerId = value;
        break;
      case ColumnMeaning::Name:
        row_.fullName = value;
        break;
      case ColumnMeaning::FirstName:
        firstName_ = value;
        break;
      case ColumnMeaning::LastName:
        row_.lastName = value;
        break;
      case ColumnMeaning::Team:
        SetTeams(row_, value);
        break;
      case ColumnMeaning::Count:
        TakeCount(role.category, column, value);
        break;
    }
  }

  // A blank cell is no count: the row says nothing of that category (as a skaters'
  // table leaves the shutouts of a skater blank), which is not a count of 0.
  void TakeCount(StatCategory category, size_t column, std::string_view value) {
    if (value.empty()) return;
    const CountReading count = CountOfText(value);
    if (!count.problem.empty())
      return Refuse(recordLine_, count.problem, Shown(Trimmed(header_[column])));
    row_.counts[category] = count.count;
  }

  void EndRecord() {
    if (Refused()) return;
    betweenRecords_ = true;
    field_ = 0;
    if (!headerRead_) return ReadHeader();
    if (columns_.firstAndLastName)
      row_.fullName = firstName_.empty() ? row_.lastName : firstName_ + " " + row_.lastName;
    if (!row_.fullName.empty()) {
      row_.where = "line " + std::to_string(recordLine_);
      reading_.file.rows.push_back(std::move(row_));
    }
    row_ = LeagueRow{};
    firstName_.clear();
  }

  void ReadHeader() {
    headerRead_ = true;
    CsvColumnsReading read = ColumnsOfHeader(header_, extraColumns_);
    if (!read.problem.empty()) return Refuse(recordLine_, read.problem);
    columns_ = std::move(read.columns);
    reading_.file.holds = columns_.holds;
  }

  const std::vector<NamedColumn>& extraColumns_;
  LeagueFileReading reading_;
  std::vector<std::string> header_;  // kept whole: a refusal names a column by its header
  bool headerRead_ = false;
  CsvColumns columns_;
  bool betweenRecords_ = true;  // the last record has ended, the next not begun
  size_t recordLine_ = 0;       // the line the current record starts on
  size_t field_ = 0;            // the fields of the current record so far
  LeagueRow row_;
  std::string firstName_;
};

}  // namespace

LeagueFileReading ReadLeagueCsv(std::string_view text,
                                const std::vector<NamedColumn>& extraColumns) {
  csv_parser parser;
  // Strict: a stray quote is refused instead of guessed at, and so is a quote left open
  // at the end of the file.
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
    return {{}, "the CSV reader could not start"};
  const std::unique_ptr<csv_parser, void (*)(csv_parser*)> freed(&parser, csv_free);
  CsvReading reading(extraColumns);
  size_t line = 1;
  for (size_t start = 0; start < text.size() && !reading.Refused(); ++line) {
    const size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    reading.StartLine(line, text.substr(start, end - start));
    const size_t taken = csv_parse(&parser, text.data() + start, end - start, &CsvReading::OnField,
                                   &CsvReading::OnRecordEnd, &reading);
    if (taken != end - start) {
      const int error = csv_error(&parser);
      reading.Refuse(line, error == CSV_EPARSE ? kMisplacedQuote : csv_strerror(error));
    }
    start = end;
  }
  if (!reading.Refused() &&
      csv_fini(&parser, &CsvReading::OnField, &CsvReading::OnRecordEnd, &reading) != 0)
    reading.Refuse(reading.RecordLine(), kQuoteNeverClosed);
  return std::move(reading).Result();
}
