// What a league statistics file is taken for, by its content alone: the summaries' JSON,
// a spreadsheet's CSV, or bytes that are neither, refused before either reader sees them.

#include "import/league_file.h"

#include <gtest/gtest.h>

#include <string>

#include "league_rows_text.h"
#include "tests/support/case_name.h"

namespace {

struct FormCase {
  const char* what;
  std::string bytes;
  std::string rowsOrRefusal;  // the first row read, or the refusal
};

const FormCase kForms[] = {
    {"an object is the summaries", "{\"data\":[{\"skaterFullName\":\"Ann Lee\",\"goals\":1}]}",
     "data[0]: Ann Lee (): goals 1"},
    {"anything else is a spreadsheet", "Player,G\nAnn Lee,1\n", "line 2: Ann Lee (): goals 1"},
    {"a spreadsheet whose first name opens with a brace is no object", "Player,G\n{Ann} Lee,1\n",
     "line 2: {Ann} Lee (): goals 1"},
    {"an empty file", "", "the file is empty"},
    {"a file of blank lines after a byte-order mark", "\xEF\xBB\xBF \r\n\n\t", "the file is empty"},
    {"a workbook", std::string("PK\x03\x04\x14\x00\x06\x00", 8),
     "line 1: a NUL byte: not a text file"},
    {"bytes that are not utf-8", "Player,G\nAnn Lee,1\nTim St\xFCtzle,2\n",
     "line 3: bytes that are not UTF-8"},
    {"a character cut short at the end", "Player,G\nAnn Lee,1\xC3",
     "line 2: bytes that are not UTF-8"},
    {"json that is not utf-8", "{\"data\":[{\"skaterFullName\":\"\xC0\xAF\"}]}",
     "line 1: bytes that are not UTF-8"},
    {"utf-16 text", std::string("\xFF\xFEP\x00l\x00", 6),
     "UTF-16 text: the file must be saved as UTF-8"},
    {"the statistics page itself", "<!DOCTYPE html>\n<html><body>Player,G</body></html>\n",
     "a web page (HTML or XML), not the statistics as JSON or CSV"},
    {"a sentence", "These are the standings of the league.\n",
     "line 1: no name column (Player, Name, Skater, Goalie, or First Name with Last Name)"},
};

class LeagueFileFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(LeagueFileFormTest, IsToldByItsContent) {
  const FormCase& form = GetParam();
  const LeagueFileReading reading = ReadLeagueFile(form.bytes, {});
  const std::vector<std::string> rows = RowsText(reading.file);
  EXPECT_EQ(reading.refusal.empty() ? rows.at(0) : reading.refusal, form.rowsOrRefusal);
}
INSTANTIATE_TEST_SUITE_P(Files, LeagueFileFormTest, ::testing::ValuesIn(kForms), NamedByWhat());

// A refusal is one line whatever the file's bytes are: it goes after the file's name on
// standard error.
TEST(LeagueFile, RefusesInOneLine) {
  const LeagueFileReading reading = ReadLeagueFile("Player,G\nAnn Lee,\"1\n2\n3\"\n", {});
  EXPECT_EQ(reading.refusal, "line 2, G: \"1?2?3\" is not a whole number");
}

}  // namespace
