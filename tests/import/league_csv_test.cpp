// The spreadsheet reader: well-formed exports read row by row, and the headers and cells
// it refuses, each with the line that says where.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/league_file.h"
#include "league_rows_text.h"
#include "tests/support/case_name.h"

namespace {

struct CsvCase {
  const char* what;
  // The file's bytes, line ends included, since the line numbers expected depend on them.
  std::string text;
  // Columns as --column would name them, matched to the header without regard to case: gwg finds
  // GWG.
  std::vector<NamedColumn> extraColumns;
  // Each row as RowsText writes it: where it starts, the id after #, the name, a separate last
  // name in square brackets, the teams in round ones, then the counts it has.
  std::vector<std::string> rows;
  // The categories the header has a column for, in a fixed order and not the file's: a header with
  // G before A still gives "assists goals".
  std::string holds;
};

const CsvCase kWellFormed[] = {
    {"a plain export",
     "Player,Team,G,A\nConnor McDavid,EDM,12,20\nLeon Draisaitl,EDM,15,9\n",
     {},
     {"line 2: Connor McDavid (EDM): assists 20 goals 12",
      "line 3: Leon Draisaitl (EDM): assists 9 goals 15"},
     "assists goals"},
    {"a byte-order mark and cr lf line ends",
     "\xEF\xBB\xBFPlayer,Tm,G,A\r\nAuston Matthews,TOR,30,15\r\nMitch Marner,TOR,10,40\r\n",
     {},
     {"line 2: Auston Matthews (TOR): assists 15 goals 30",
      "line 3: Mitch Marner (TOR): assists 40 goals 10"},
     "assists goals"},
    {"quoted fields with commas and doubled quotes",
     "Name,Team,Goals\n\"Smith, John \"\"Jack\"\"\",BOS,\"4\"\n",
     {},
     {"line 2: Smith, John \"Jack\" (BOS): goals 4"},
     "goals"},
    {"a quoted line break counts its lines",
     "Player,G\n\"Ann\nLee\",1\r\nBob Orr,2\n",
     {},
     {"line 2: Ann\nLee (): goals 1", "line 4: Bob Orr (): goals 2"},
     "goals"},
    {"first and last name columns",
     "First Name,Last Name,Team,G\nOliver,Ekman-Larsson,TOR,3\nJames,van Riemsdyk,PHI,7\n",
     {},
     {"line 2: Oliver Ekman-Larsson [Ekman-Larsson] (TOR): goals 3",
      "line 3: James van Riemsdyk [van Riemsdyk] (PHI): goals 7"},
     "goals"},
    {"a name column beside the last name",
     "Player,Last Name,Shutouts\nJames van Riemsdyk,van Riemsdyk,0\n",
     {},
     {"line 2: James van Riemsdyk [van Riemsdyk] (): shutouts 0"},
     "shutouts"},
    {"headers in any case with blanks and punctuation",
     "player id, PLAYER ,team,p.p.g.,S-H-G,OTG,so,UnAssisted\n"
     "8478402,Connor McDavid,edm,5,1,2,,3\n",
     {},
     {"line 2: #8478402 Connor McDavid (EDM): unassisted 3 short-handed 1 power-play 5 "
      "overtime 2"},
     "unassisted short-handed power-play overtime shutouts"},
    {"a traded player's teams in one cell",
     "Player,Team,G\nSam Lafferty,\"TOR, EDM\",5\n",
     {},
     {"line 2: Sam Lafferty (TOR,EDM): goals 5"},
     "goals"},
    {"the total rows of traded players",
     "Player,Tm,G\nAnn Lee,TOT,10\nAnn Lee,TOR,4\nAnn Lee,EDM,6\nBob Orr,2TM,3\nCy Young,12TM,1\n",
     {},
     {"line 2: Ann Lee (total of several): goals 10", "line 3: Ann Lee (TOR): goals 4",
      "line 4: Ann Lee (EDM): goals 6", "line 5: Bob Orr (total of several): goals 3",
      "line 6: Cy Young (total of several): goals 1"},
     "goals"},
    {"goalies with shutouts",
     "Goalie,Team,SO,G,A\nIgor Shesterkin,NYR,4,0,1\nJuuse Saros,NSH,,0,0\n",
     {},
     {"line 2: Igor Shesterkin (NYR): assists 1 goals 0 shutouts 4",
      "line 3: Juuse Saros (NSH): assists 0 goals 0"},
     "assists goals shutouts"},
    {"a column named on the command line",
     "Player,GWG,G\nAnn Lee,2,9\n",
     {{"gwg", StatCategory::Overtime}},
     {"line 2: Ann Lee (): goals 9 overtime 2"},
     "goals overtime"},
    {"a named column before the known header of its name",
     "Player,A\nAnn Lee,3\n",
     {{"A", StatCategory::Unassisted}},
     {"line 2: Ann Lee (): unassisted 3"},
     "unassisted"},
    {"unknown columns and short rows",
     "Rk,Player,GP,G,A,+/-\n1,Ann Lee,82,10\n",
     {},
     {"line 2: Ann Lee (): goals 10"},
     "assists goals"},
    {"rows without a name and blank lines left out",
     "\n\nPlayer,G\n,100\nLeague Average,3\n\n\r\nAnn Lee,1\n\n",
     {},
     {"line 5: League Average (): goals 3", "line 8: Ann Lee (): goals 1"},
     "goals"},
    {"the last line without a line end",
     "Player,G\nAnn Lee,1",
     {},
     {"line 2: Ann Lee (): goals 1"},
     "goals"},
    {"counts with blanks and leading zeros",
     "Player,G,A\nAnn Lee, 007 ,\" 12 \"\n",
     {},
     {"line 2: Ann Lee (): assists 12 goals 7"},
     "assists goals"},
    {"the largest count and names beyond ascii",
     "Player,G\nTim St\xC3\xBCtzle,32767\n",
     {},
     {"line 2: Tim St\xC3\xBCtzle (): goals 32767"},
     "goals"},
    {"control bytes in a name kept",
     "Player,G\nAnn\x1B]0;x\x07Lee,1\n",
     {},
     {"line 2: Ann\x1B]0;x\x07Lee (): goals 1"},
     "goals"},
    {"a header alone", "Player,Team,G\r\n", {}, {}, "goals"},
};

class WellFormedCsvTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(WellFormedCsvTest, GivesEachRowAsTheFileHasIt) {
  const CsvCase& csv = GetParam();
  const LeagueFileReading reading = ReadLeagueFile(csv.text, csv.extraColumns);
  // Stops at a refusal and shows it, where the rows would only differ without saying why.
  ASSERT_EQ(reading.refusal, "");
  EXPECT_EQ(RowsText(reading.file), csv.rows);
  // Checked apart from the rows, because a column without a single value shows only here, as
  // assists do in the case of the short row.
  EXPECT_EQ(HoldsText(reading.file), csv.holds);
}
INSTANTIATE_TEST_SUITE_P(Files, WellFormedCsvTest, ::testing::ValuesIn(kWellFormed), NamedByWhat());

struct BadCsvCase {
  const char* what;
  std::string text;
  std::vector<NamedColumn> extraColumns;
  std::string refusal;
};

// Defined above kBad, which joins it to a line number: strings of one source file are initialised
// in the order they stand.
const std::string kNoName =
    "no name column (Player, Name, Skater, Goalie, or First Name with Last Name)";
const std::string kNoCount =
    "no count column (G, A, PPG, SHG, OTG, SO, Unassisted, or one named by --column)";

const BadCsvCase kBad[] = {
    {"two name columns",
     "Player,Name,G\n",
     {},
     "line 1: two columns give the name: \"Player\" and \"Name\""},
    {"two goals columns told apart by case",
     "G,Player,goals\n",
     {},
     "line 1: two columns give goals: \"G\" and \"goals\""},
    {"two team columns",
     "Player,Team,Tm,G\n",
     {},
     "line 1: two columns give the team: \"Team\" and \"Tm\""},
    {"a named column of a category the header has",
     "Player,G,PTS\n",
     {{"pts", StatCategory::Goals}},
     "line 1: two columns give goals: \"G\" and \"PTS\""},
    {"a long header cut in the refusal",
     "Player,Power Play Goals Scored In Total,PPG\n",
     {{"Power Play Goals Scored In Total", StatCategory::PowerPlay}},
     "line 1: two columns give power-play: \"Power Play Goals Sco...\" and \"PPG\""},
    {"no name column", "Team,G,A\nTOR,1,2\n", {}, "line 1: " + kNoName},
    {"a first name without the last", "First Name,G\nAnn,1\n", {}, "line 1: " + kNoName},
    {"no count column", "Player,Team,GP,PTS\nAnn Lee,TOR,82,90\n", {}, "line 1: " + kNoCount},
    {"the header after blank lines", "\r\n\nPlayer,Team\n", {}, "line 3: " + kNoCount},
    {"a negative count", "Player,G\nAnn Lee,-3\n", {}, "line 2, G: \"-3\" is negative"},
    {"a fraction", "Player,G\nAnn Lee,1.5\n", {}, "line 2, G: \"1.5\" is not a whole number"},
    {"letters", "Player,G,A\nAnn Lee,4,abc\n", {}, "line 2, A: \"abc\" is not a whole number"},
    {"a sign", "Player,G\nAnn Lee,+4\n", {}, "line 2, G: \"+4\" is not a whole number"},
    {"one past the largest count",
     "Player,G\nAnn Lee,32768\n",
     {},
     "line 2, G: \"32768\" is above 32767"},
    {"more digits than any number holds",
     "Player,G\nAnn Lee,000123456789012345678901234567\n",
     {},
     "line 2, G: \"00012345678901234567...\" is above 32767"},
    {"a bad count after a quoted line break",
     "Player,G\n\"Ann\nLee\",1\nBob Orr,x\n",
     {},
     "line 4, G: \"x\" is not a whole number"},
    {"a bad count on a row broken over lines",
     "Player,G,A\n\"Ann\nLee\",1,x\n",
     {},
     "line 2, A: \"x\" is not a whole number"},
    {"a quote inside a field",
     "Player,G\nAnn \"Lee,1\n",
     {},
     "line 2: a quote out of place (a field that holds quotes is quoted, its quotes doubled)"},
    {"a quote never closed",
     "Player,G\nAnn Lee,1\n\n\"Bob Orr,2\nCy Young,3\n",
     {},
     "line 4: a quoted field that is never closed"},
};

class BadCsvTest : public ::testing::TestWithParam<BadCsvCase> {};

TEST_P(BadCsvTest, IsRefusedNamingWhere) {
  const BadCsvCase& csv = GetParam();
  const LeagueFileReading reading = ReadLeagueFile(csv.text, csv.extraColumns);
  // An empty refusal would mean the file was taken, so this one comparison checks both that it was
  // refused and why.
  EXPECT_EQ(reading.refusal, csv.refusal);
  EXPECT_TRUE(reading.file.rows.empty());
}
INSTANTIATE_TEST_SUITE_P(Files, BadCsvTest, ::testing::ValuesIn(kBad), NamedByWhat());

// A header of a great many columns is read in one pass, the known ones found among them.
TEST(LeagueCsv, ReadsAHeaderOfAGreatManyColumns) {
  // Large enough for the cost to show: comparing each column with each other one would take some
  // 20 thousand million steps. No time limit is set here, so a slow reader shows only in how long
  // the test runs.
  constexpr int kColumns = 200000;
  std::string header, row;
  // Each name ends in its comma, so "Player,G" can be joined on directly and the two known columns
  // come last.
  for (int column = 0; column < kColumns; ++column) header += "Stat" + std::to_string(column) + ",";
  // One value for each unknown column, which puts "Ann Lee" under Player. With one more or one
  // less the name would fall under another header.
  for (int column = 0; column < kColumns; ++column) row += "1,";
  const LeagueFileReading reading = ReadLeagueFile(header + "Player,G\n" + row + "Ann Lee,5\n", {});
  ASSERT_EQ(reading.refusal, "");
  // The ones under the unknown headers must not turn up as counts; only the goals are left.
  EXPECT_EQ(RowsText(reading.file), std::vector<std::string>{"line 2: Ann Lee (): goals 5"});
}

}  // namespace
