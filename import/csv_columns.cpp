/*
 * Decides what each cell of a spreadsheet's header row stands for and whether the row as a whole
 * can be used. ColumnsOfHeader goes through the cells from left to right and asks RoleOf for each,
 * which compares folded spellings, first with the caller's extra columns and then with the fixed
 * table. PlaceOf numbers the roles, so that a second column with the same role is noticed at once.
 * The checks for a name and a count come last, since they need every column seen.
 */
#include "import/csv_columns.h"

#include <array>

#include "import/row_values.h"

namespace {

// The folded text is compared as it stands with what FoldedHeader returns, so an entry must be in
// lower case without blanks or punctuation: "PP Goals" written here would never match.
struct KnownHeader {
  std::string_view folded;
  ColumnRole role;
};

constexpr ColumnRole CountOf(StatCategory category) { return {ColumnMeaning::Count, category}; }

// The headers of the league's statistics pages and of the sites that copy them, folded;
// the summaries' own field names are here too, for a spreadsheet made from them.
constexpr auto kKnownHeaders = std::to_array<KnownHeader>({
    {"playerid", {ColumnMeaning::PlayerId}},
    {"player", {ColumnMeaning::Name}},
    {"name", {ColumnMeaning::Name}},
    {"skater", {ColumnMeaning::Name}},
    {"goalie", {ColumnMeaning::Name}},
    {"skaterfullname", {ColumnMeaning::Name}},
    {"goaliefullname", {ColumnMeaning::Name}},
    {"firstname", {ColumnMeaning::FirstName}},
    {"lastname", {ColumnMeaning::LastName}},
    {"team", {ColumnMeaning::Team}},
    {"tm", {ColumnMeaning::Team}},
    {"teamabbrevs", {ColumnMeaning::Team}},
    {"g", CountOf(StatCategory::Goals)},
    {"goals", CountOf(StatCategory::Goals)},
    {"a", CountOf(StatCategory::Assists)},
    {"assists", CountOf(StatCategory::Assists)},
    {"ppg", CountOf(StatCategory::PowerPlay)},
    {"ppgoals", CountOf(StatCategory::PowerPlay)},
    {"powerplaygoals", CountOf(StatCategory::PowerPlay)},
    {"shg", CountOf(StatCategory::ShortHanded)},
    {"shgoals", CountOf(StatCategory::ShortHanded)},
    {"shorthandedgoals", CountOf(StatCategory::ShortHanded)},
    {"otg", CountOf(StatCategory::Overtime)},
    {"otgoals", CountOf(StatCategory::Overtime)},
    {"overtimegoals", CountOf(StatCategory::Overtime)},
    {"so", CountOf(StatCategory::Shutouts)},
    {"shutouts", CountOf(StatCategory::Shutouts)},
    {"unassisted", CountOf(StatCategory::Unassisted)},
    {"unassistedgoals", CountOf(StatCategory::Unassisted)},
});

constexpr std::string_view kNoName =
    "no name column (Player, Name, Skater, Goalie, or First Name with Last Name)";
constexpr std::string_view kNoCount =
    "no count column (G, A, PPG, SHG, OTG, SO, Unassisted, or one named by --column)";

// Each meaning one place: the five of a player, then the seven categories.
constexpr int kNonCountMeanings = static_cast<int>(ColumnMeaning::Count);
// Count is the last ColumnMeaning, so the others take places 0 to 4 and the categories follow: one
// with the value 1 lands on 5 + 1 - 1 = 5. This relies on category values that start at 1.
int PlaceOf(ColumnRole role) {
  if (role.meaning != ColumnMeaning::Count) return static_cast<int>(role.meaning);
  return kNonCountMeanings + static_cast<int>(role.category) - 1;
}

std::string WordsOf(ColumnRole role) {
  switch (role.meaning) {
    case ColumnMeaning::PlayerId:
      return "the player id";
    case ColumnMeaning::Name:
      return "the name";
    case ColumnMeaning::FirstName:
      return "the first name";
    case ColumnMeaning::LastName:
      return "the last name";
    case ColumnMeaning::Team:
      return "the team";
    case ColumnMeaning::Count:
      break;
  }
  return std::string(CategoryInfo(role.category).word);
}

std::optional<ColumnRole> RoleOf(std::string_view header,
                                 const std::vector<NamedColumn>& extraColumns) {
  const std::string folded = FoldedHeader(header);
  // A header such as "+/-" folds to nothing, and would otherwise match an extra column that folds
  // to nothing too.
  if (folded.empty()) return std::nullopt;
  // Searched before the table, so the caller can give a known header such as "G" another category.
  for (const NamedColumn& named : extraColumns)
    if (FoldedHeader(named.header) == folded) return CountOf(named.category);
  for (const KnownHeader& known : kKnownHeaders)
    if (known.folded == folded) return known.role;
  return std::nullopt;
}

}  // namespace

std::string FoldedHeader(std::string_view header) {
  std::string folded;
  for (const char c : header) {
    // Plain char may be signed, so the test for bytes beyond ASCII casts to unsigned char first.
    if (c >= 'A' && c <= 'Z')
      folded += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
             static_cast<unsigned char>(c) >= 0x80)
      folded += c;
  }
  return folded;
}

CsvColumnsReading ColumnsOfHeader(const std::vector<std::string>& header,
                                  const std::vector<NamedColumn>& extraColumns) {
  CsvColumnsReading reading;
  CsvColumns& columns = reading.columns;
  std::array<std::optional<size_t>, kNonCountMeanings + kCategoryCount> columnOf;
  for (size_t column = 0; column < header.size(); ++column) {
    const std::optional<ColumnRole> role = RoleOf(header[column], extraColumns);
    // Pushed even when there is no role, so that roles[i] belongs to header[i]; the row reader
    // looks roles up by field number.
    columns.roles.push_back(role);
    if (!role) continue;
    std::optional<size_t>& first = columnOf[PlaceOf(*role)];
    // "G" and "Goals" share a place and are refused together. The roles then stop at this column,
    // so a caller must look at the problem before using the columns.
    if (first) {
      reading.problem = "two columns give " + WordsOf(*role) + ": " + Quoted(header[*first]) +
                        " and " + Quoted(header[column]);
      return reading;
    }
    first = column;
    if (role->meaning == ColumnMeaning::Count) columns.holds[role->category] = true;
  }
  const auto has = [&](ColumnMeaning meaning) { return columnOf[PlaceOf({meaning})].has_value(); };
  // A full name column wins over first and last name; a first name alone is not enough.
  columns.firstAndLastName =
      !has(ColumnMeaning::Name) && has(ColumnMeaning::FirstName) && has(ColumnMeaning::LastName);
  if (!has(ColumnMeaning::Name) && !columns.firstAndLastName)
    reading.problem = kNoName;
  else if (columns.holds == PerCategory<bool>{})
    reading.problem = kNoCount;
  return reading;
}
