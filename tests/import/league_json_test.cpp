// The summaries' reader: the service's skaters and goalies read row by row, and JSON of
// another shape refused naming the field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/league_file.h"
#include "league_rows_text.h"
#include "tests/support/case_name.h"

namespace {

struct JsonCase {
  // Names the case in the test's output, so it has to be unlike the others of its table.
  const char* what;
  std::string text;
  // As for a spreadsheet, but a row is placed by its index in the data array, from 0, and not by a
  // line.
  std::vector<std::string> rows;
  // The categories found in at least one player: Juuse Saros has neither goals nor assists, yet
  // the file holds both through the goalie before him.
  std::string holds;
};

const JsonCase kWellFormed[] = {
    {"a skater as the service gives him",
     R"({"data":[{"assists":20,"evGoals":7,"goals":12,"lastName":"McDavid","otGoals":1,)"
     R"("playerId":8478402,"points":32,"ppGoals":4,"shGoals":0,"skaterFullName":"Connor McDavid",)"
     R"("teamAbbrevs":"EDM"}],"total":1})",
     {"data[0]: #8478402 Connor McDavid [McDavid] (EDM): assists 20 goals 12 short-handed 0 "
      "power-play 4 overtime 1"},
     "assists goals short-handed power-play overtime"},
    {"a traded skater",
     R"({"data":[{"playerId":8480000,"skaterFullName":"Sam Lafferty","teamAbbrevs":"TOR,EDM",)"
     R"("goals":5,"assists":2,"ppGoals":0,"shGoals":1,"otGoals":0}]})",
     {"data[0]: #8480000 Sam Lafferty (TOR,EDM): assists 2 goals 5 short-handed 1 power-play 0 "
      "overtime 0"},
     "assists goals short-handed power-play overtime"},
    {"goalies with shutouts",
     R"({"data":[{"playerId":8478048,"goalieFullName":"Igor Shesterkin","lastName":"Shesterkin",)"
     R"("teamAbbrevs":"NYR","shutouts":4,"goals":0,"assists":1,"wins":30},)"
     R"({"playerId":8477424,"goalieFullName":"Juuse Saros","teamAbbrevs":"NSH","shutouts":2}]})",
     {"data[0]: #8478048 Igor Shesterkin [Shesterkin] (NYR): assists 1 goals 0 shutouts 4",
      "data[1]: #8477424 Juuse Saros (NSH): shutouts 2"},
     "assists goals shutouts"},
    {"null fields give nothing",
     R"({"data":[{"playerId":null,"skaterFullName":"Ann Lee","teamAbbrevs":null,"lastName":null,)"
     R"("goals":3,"otGoals":null}]})",
     {"data[0]: Ann Lee (): goals 3"},
     "goals"},
    {"an id as text and a whole number with a fraction",
     R"({"data":[{"playerId":"8478402","skaterFullName":"Ann Lee","goals":15.0,"assists":0}]})",
     {"data[0]: #8478402 Ann Lee (): assists 0 goals 15"},
     "assists goals"},
    {"blanks and a byte-order mark before the object",
     "\xEF\xBB\xBF \r\n\t{\"data\": [ {\"skaterFullName\": \"Ann Lee\", \"goals\": 32767} ] }\n",
     {"data[0]: Ann Lee (): goals 32767"},
     "goals"},
    {"escapes decoded to utf-8 and control characters kept",
     R"({"data":[{"skaterFullName":"Tim St\u00fctzle\u001b]0;x","goals":1}]})",
     {"data[0]: Tim St\xC3\xBCtzle\x1B]0;x (): goals 1"},
     "goals"},
    {"the total row of a player over several teams",
     R"({"data":[{"skaterFullName":"Ann Lee","teamAbbrevs":"TOT","goals":1}]})",
     {"data[0]: Ann Lee (total of several): goals 1"},
     "goals"},
    {"no players", R"({"data":[],"total":0})", {}, ""},
};

class WellFormedJsonTest : public ::testing::TestWithParam<JsonCase> {};

TEST_P(WellFormedJsonTest, GivesEachPlayerOfTheData) {
  const JsonCase& json = GetParam();
  // No columns are named here: the JSON cases go by the field names alone.
  const LeagueFileReading reading = ReadLeagueFile(json.text, {});
  // A refusal ends the test with its text, before an empty list of rows is compared.
  ASSERT_EQ(reading.refusal, "");
  EXPECT_EQ(RowsText(reading.file), json.rows);
  EXPECT_EQ(HoldsText(reading.file), json.holds);
}
INSTANTIATE_TEST_SUITE_P(Files, WellFormedJsonTest, ::testing::ValuesIn(kWellFormed),
                         NamedByWhat());

struct BadJsonCase {
  const char* what;
  std::string text;
  // A fault in a value is named by its path, as data[0].goals, while text that is no JSON has only
  // a line to go by.
  std::string refusal;
};

// Arrays within arrays around the text inside: Nested(2, "1") is "[[1]]". The depth must not be
// negative, as it becomes the unsigned length of a string.
std::string Nested(int depth, const std::string& inside) {
  return std::string(depth, '[') + inside + std::string(depth, ']');
}

// The outer object is level 1, the data array 2 and a player 3, so the six arrays that Nested(6,
// "1") puts in a player's field reach level 9, one past the limit.
const std::string kTooDeep =
    "JSON nested deeper than 8 levels, which the league's summaries never are";
// Also the refusal for an array a hundred thousand levels deep, since what the outermost value is
// gets settled before its depth.
const std::string kNotSummaries =
    "the JSON is not an object holding a data array, as the league's summaries are";

// Missing, null and empty are told apart: no data is "missing", null data is "not an array", a
// null name counts as no name, and a name of no characters is "empty". Numbers are quoted as the
// file writes them, 1e30 and not its digits. The deep cases hold far more levels than a reader
// that calls itself for each one could count on having stack for, so the limit has to act while
// the text is being read, closed or not.
const BadJsonCase kBad[] = {
    {"not json after all", "{\"data\": [\n{\"goals\": 1,}\n]}", "line 2: not valid JSON"},
    {"cut short", "{\"data\": [\n{\"skaterFullName\": \"Ann Lee\"}", "line 2: not valid JSON"},
    {"an array of players", R"([{"skaterFullName":"Ann Lee","goals":1}])", kNotSummaries},
    {"data given twice", R"({"data":[],"data":[]})", "data: given twice"},
    {"data of players that are not objects", R"({"data":["Ann Lee"]})", "data[0]: not an object"},
    {"a count as an object", R"({"data":[{"skaterFullName":"Ann Lee","goals":{"total":3}}]})",
     "data[0].goals: not a number"},
    {"no data", R"({"total":0})", "data: missing"},
    {"data of another type", R"({"data":{"skaterFullName":"Ann Lee"}})", "data: not an array"},
    {"data left empty", R"({"data":null})", "data: not an array"},
    {"a player left empty", R"({"data":[null]})", "data[0]: not an object"},
    {"a name left empty", R"({"data":[{"skaterFullName":null,"goals":1}]})",
     "data[0]: no skaterFullName or goalieFullName"},
    {"a player that is no object", R"({"data":[{"skaterFullName":"Ann Lee"},3]})",
     "data[1]: not an object"},
    {"a player without a name", R"({"data":[{"playerId":1,"goals":1}]})",
     "data[0]: no skaterFullName or goalieFullName"},
    {"a name of another type", R"({"data":[{"goalieFullName":["Ann","Lee"]}]})",
     "data[0].goalieFullName: not a text"},
    {"an empty name", R"({"data":[{"skaterFullName":""}]})", "data[0].skaterFullName: empty"},
    {"teams as a list", R"({"data":[{"skaterFullName":"Ann Lee","teamAbbrevs":["TOR"]}]})",
     "data[0].teamAbbrevs: not a text"},
    {"an id of another type", R"({"data":[{"skaterFullName":"Ann Lee","playerId":true}]})",
     "data[0].playerId: not a number or text"},
    {"a count as text", R"({"data":[{"skaterFullName":"Ann Lee","goals":"5"}]})",
     "data[0].goals: not a number"},
    {"a negative count", R"({"data":[{"skaterFullName":"Ann Lee","assists":-3}]})",
     "data[0].assists: -3 is negative"},
    {"a fraction", R"({"data":[{"skaterFullName":"A"},{"skaterFullName":"B","ppGoals":1.5}]})",
     "data[1].ppGoals: 1.5 is not a whole number"},
    {"one past the largest count", R"({"data":[{"goalieFullName":"Ann Lee","shutouts":32768}]})",
     "data[0].shutouts: 32768 is above 32767"},
    {"past every integer", R"({"data":[{"skaterFullName":"Ann Lee","goals":1e30}]})",
     "data[0].goals: 1e30 is above 32767"},
    {"past the unsigned integers",
     R"({"data":[{"skaterFullName":"Ann Lee","goals":18446744073709551615}]})",
     "data[0].goals: 18446744073709551615 is above 32767"},
    {"nested past the summaries",
     R"({"data":[{"skaterFullName":"Ann Lee","goals":1,"x":)" + Nested(6, "1") + "}]}", kTooDeep},
    {"a hundred thousand levels", "{\"total\":" + Nested(100000, "") + ",\"data\":[]}", kTooDeep},
    {"a hundred thousand levels never closed",
     R"({"data":[{"skaterFullName":"Ann Lee","x":)" + std::string(100000, '['), kTooDeep},
    {"a hundred thousand levels of arrays alone", Nested(100000, ""), kNotSummaries},
    {"a hundred thousand objects deep",
     [] {
       // Built in place, because Nested makes arrays only and the limit has to hold for objects as
       // well.
       std::string text;
       // Each turn opens an object whose one field holds the next: two turns give {"a":{"a": and
       // the innermost value follows.
       for (int level = 0; level < 100000; ++level) text += "{\"a\":";
       // As many closing braces as the loop opened, so the text is valid JSON and depth alone is
       // the reason to refuse it.
       return text + "1" + std::string(100000, '}');
     }(),
     kTooDeep},
};

class BadJsonTest : public ::testing::TestWithParam<BadJsonCase> {};

TEST_P(BadJsonTest, IsRefusedNamingTheField) {
  const BadJsonCase& json = GetParam();
  const LeagueFileReading reading = ReadLeagueFile(json.text, {});
  // The exact text is compared, so a file refused for another reason than the one its case is
  // about fails too.
  EXPECT_EQ(reading.refusal, json.refusal);
  // Nothing read before the fault may be left: in one case data[0] is a good player and data[1] is
  // the number 3, and the good one must not be handed on.
  EXPECT_TRUE(reading.file.rows.empty());
}
INSTANTIATE_TEST_SUITE_P(Files, BadJsonTest, ::testing::ValuesIn(kBad), NamedByWhat());

}  // namespace
