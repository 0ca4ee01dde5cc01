/*
 * Puts a reader's result into strings that a test table can compare directly. Rows keep the file's
 * order, while counts and held categories both follow kCategoryTable, so a change in that table's
 * order changes the texts the tests expect.
 */
#include "league_rows_text.h"

namespace {

std::string RowText(const LeagueRow& row) {
  std::string text = row.where + ":";
  if (!row.playerId.empty()) text += " #" + row.playerId;
  text += " " + row.fullName;
  if (!row.lastName.empty()) text += " [" + row.lastName + "]";
  std::string teams;
  for (const std::string& team : row.teams) teams += (teams.empty() ? "" : ",") + team;
  if (row.totalOfSeveral) teams += "total of several";
  text += " (" + teams + "):";
  // A count of 0 is still printed, as "goals 0"; only a missing count is left out.
  for (const CategoryRow& category : kCategoryTable)
    if (const auto count = row.counts[category.category])
      text += " " + std::string(category.word) + " " + std::to_string(*count);
  return text;
}

}  // namespace

std::vector<std::string> RowsText(const LeagueFile& file) {
  std::vector<std::string> rows;
  for (const LeagueRow& row : file.rows) rows.push_back(RowText(row));
  return rows;
}

std::string HoldsText(const LeagueFile& file) {
  std::string holds;
  for (const CategoryRow& category : kCategoryTable)
    if (file.holds[category.category])
      holds += (holds.empty() ? "" : " ") + std::string(category.word);
  return holds;
}
