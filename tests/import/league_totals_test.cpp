// The rows of the league's files put together player by player, and a baseline taken off.

#include "import/league_totals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace {

// Kept apart from 0, which is a real count: a given 0 reaches the row as 0, while -1 leaves the
// row's count unset.
constexpr int kNone = -1;

// An empty id makes a row of a file without ids, which leaves only the name to join it by. A total
// row is given with no teams and total set.
struct GivenRow {
  const char* id;
  const char* name;
  std::vector<std::string> teams;
  int goals, assists;  // kNone: the row has no count of it
  bool total = false;
};

NamedLeagueFile File(const char* name, const std::vector<GivenRow>& rows) {
  NamedLeagueFile file{name, {}};
  // Both categories are marked as held even where the rows give kNone for one. The g.csv and a.csv
  // of the Tim Stützle case thus both claim goals and assists, yet must join without a refusal: a
  // clash is about counts a player really has in two files.
  file.league.holds[StatCategory::Goals] = file.league.holds[StatCategory::Assists] = true;
  int line = 2;
  for (const GivenRow& given : rows) {
    LeagueRow row;
    row.playerId = given.id;
    row.fullName = given.name;
    row.teams = given.teams;
    row.totalOfSeveral = given.total;
    if (given.goals != kNone) row.counts[StatCategory::Goals] = static_cast<int16_t>(given.goals);
    if (given.assists != kNone)
      row.counts[StatCategory::Assists] = static_cast<int16_t>(given.assists);
    row.where = "line " + std::to_string(line++);
    file.league.rows.push_back(row);
  }
  return file;
}

// A player as the test states him: "Tim Stützle (OTT): goals 5, assists -", or his rows
// not told apart.
std::string Described(const LeagueTotals& player) {
  std::string teams;
  for (const std::string& team : player.identity.teams) teams += (teams.empty() ? "" : ",") + team;
  std::string text = player.identity.fullName + " (" + teams + "): ";
  // Returns before the counts are read: such a player is described by his rows alone, and whatever
  // his counts hold is not checked.
  if (!player.rowsNotToldApart.empty()) {
    text += "not told apart:";
    for (const std::string& rows : player.rowsNotToldApart) text += " " + rows;
    return text;
  }
  const auto count = [&](StatCategory category) {
    const std::optional<int>& total = player.counts[category];
    return total ? std::to_string(*total) : std::string("-");
  };
  return text + "goals " + count(StatCategory::Goals) + ", assists " + count(StatCategory::Assists);
}

// A case expects either players or a refusal. Once a refusal comes, the test stops before it looks
// at players, so those cases leave the list empty.
struct TotalsCase {
  const char* what;
  std::vector<NamedLeagueFile> files;
  std::vector<NamedLeagueFile> baseline;
  std::vector<std::string> players;  // as Described
  std::string refusal;
};

// O'Reilly's total row gives goals 3 and assists 2; added to his other rows it would give 6 and 4.
// His teams still come from those other rows. With a baseline, McDavid's goals are 15 - 12 = 3,
// while his 22 assists stay whole because the baseline has none, and Draisaitl, not in the
// baseline, keeps 4 and 4. File order matters too: the earlier file's spelling is the one shown,
// "Tim Stützle" and not "tim stutzle".
const TotalsCase kCases[] = {
    {"the rows of one id are added up",
     {File("a.json", {{"8478402", "Connor McDavid", {"EDM"}, 3, 0},
                      {"8478402", "Connor McDavid", {"EDM"}, 2, 1},
                      {"8477934", "Leon Draisaitl", {"EDM"}, 4, 4}})},
     {},
     {"Connor McDavid (EDM): goals 5, assists 1", "Leon Draisaitl (EDM): goals 4, assists 4"},
     ""},
    {"a total row replaces his other rows",
     {File("a.csv", {{"", "Ryan O'Reilly", {"STL"}, 2, 1},
                     {"", "Ryan O'Reilly", {"TOR"}, 1, 1},
                     {"", "Ryan O'Reilly", {}, 3, 2, true}})},
     {},
     {"Ryan O'Reilly (STL,TOR): goals 3, assists 2"},
     ""},
    {"one name on several teams without a total row is not told apart",
     {File("a.csv",
           {{"", "Sebastian Aho", {"CAR"}, 30, 30}, {"", "Sebastian Aho", {"NYI"}, 1, 9}})},
     {},
     {"Sebastian Aho (CAR,NYI): not told apart: Sebastian Aho (CAR) Sebastian Aho (NYI)"},
     ""},
    {"ids tell apart two players of one name",
     {File("a.json", {{"8478427", "Sebastian Aho", {"CAR"}, 30, 30},
                      {"8480222", "Sebastian Aho", {"NYI"}, 1, 9}})},
     {},
     {"Sebastian Aho (CAR): goals 30, assists 30", "Sebastian Aho (NYI): goals 1, assists 9"},
     ""},
    {"a player's categories of two files are joined, his name folded",
     {File("g.csv", {{"", "Tim Stützle", {"OTT"}, 5, kNone}}),
      File("a.csv", {{"", "tim stutzle", {"OTT"}, kNone, 7}})},
     {},
     {"Tim Stützle (OTT): goals 5, assists 7"},
     ""},
    {"ids tell apart two players of one name in two files",
     {File("g.json", {{"8478427", "Sebastian Aho", {"CAR"}, 30, kNone}}),
      File("a.json", {{"8480222", "Sebastian Aho", {"NYI"}, kNone, 9}})},
     {},
     {"Sebastian Aho (CAR): goals 30, assists -", "Sebastian Aho (NYI): goals -, assists 9"},
     ""},
    {"a player found by name takes the id of a later file, and is found by it after",
     {File("g.csv", {{"", "Tim St\u00fctzle", {"OTT"}, 5, kNone}}),
      File("a.json", {{"8480801", "Tim Stutzle", {"OTT"}, kNone, 7}}),
      File("t.json", {{"8480801", "T. St\u00fctzle", {"TOR"}, kNone, kNone}})},
     {},
     {"Tim St\u00fctzle (OTT,TOR): goals 5, assists 7"},
     ""},
    {"several players of the files of one name, one of another file without an id",
     {File("a.json", {{"8478427", "Sebastian Aho", {"CAR"}, 30, 30},
                      {"8480222", "Sebastian Aho", {"NYI"}, 1, 9}}),
      File("b.csv", {{"", "Sebastian Aho", {"CAR"}, 31, kNone}})},
     {},
     {},
     "several players of the files are Sebastian Aho: give their ids, or one file of them"},
    {"a player in two files for one category",
     {File("a.json", {{"8478402", "Connor McDavid", {"EDM"}, 3, 0}}),
      File("b.json", {{"8478402", "Connor McDavid", {"EDM"}, 3, kNone}})},
     {},
     {},
     "Connor McDavid is in both a.json and b.json for goals"},
    {"a second total row",
     {File("a.csv", {{"", "Bo Orr", {}, 3, 2, true}, {"", "Bo Orr", {}, 3, 2, true}})},
     {},
     {},
     "a.csv: line 3: a second total row of Bo Orr (line 2)"},
    {"the baseline is taken off",
     {File("week.json", {{"8478402", "Connor McDavid", {"EDM"}, 15, 22},
                         {"8477934", "Leon Draisaitl", {"EDM"}, 4, 4}})},
     {File("start.json", {{"8478402", "Connor McDavid", {"EDM"}, 12, kNone}})},
     {"Connor McDavid (EDM): goals 3, assists 22", "Leon Draisaitl (EDM): goals 4, assists 4"},
     ""},
    {"the baseline is taken off by folded name where no file gives ids",
     {File("week.csv", {{"", "Tim St\u00fctzle", {"OTT"}, 8, 9}})},
     {File("start.csv", {{"", "tim stutzle", {"OTT"}, 5, kNone}})},
     {"Tim St\u00fctzle (OTT): goals 3, assists 9"},
     ""},
    {"several players of the baseline of one name",
     {File("week.csv", {{"", "Sebastian Aho", {"CAR"}, 31, 31}})},
     {File("start.json", {{"8478427", "Sebastian Aho", {"CAR"}, 30, 30},
                          {"8480222", "Sebastian Aho", {"NYI"}, 1, 9}})},
     {},
     "several players of the baseline are Sebastian Aho: give their ids, or one file of them"},
    {"a total below its baseline",
     {File("week.json", {{"8478402", "Connor McDavid", {"EDM"}, 11, 22}})},
     {File("start.json", {{"8478402", "Connor McDavid", {"EDM"}, 12, 20}})},
     {},
     "Connor McDavid: goals 11 in week.json is below 12 in start.json"},
};

class LeagueTotalsTest : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(LeagueTotalsTest, PutsTheRowsTogether) {
  const TotalsCase& test = GetParam();
  auto taken = PutTogether(test.files);
  auto baseline = PutTogether(test.baseline);
  // The baseline must go together in all cases, even the one refused for two players named
  // Sebastian Aho: their ids keep them apart here, and the refusal comes only when TakeOff looks
  // for the file's Aho by name. The assertion also guards the std::get below.
  ASSERT_TRUE(std::holds_alternative<LeagueTotalsTaken>(baseline));
  // A refusal from PutTogether stays in taken and skips TakeOff, which needs totals. Otherwise
  // TakeOff's answer replaces it, be it totals or a refusal such as goals 11 being below a
  // baseline of 12.
  if (std::holds_alternative<LeagueTotalsTaken>(taken))
    taken = TakeOff(std::move(std::get<LeagueTotalsTaken>(taken)),
                    std::get<LeagueTotalsTaken>(baseline));
  if (const std::string* refusal = std::get_if<std::string>(&taken)) {
    EXPECT_EQ(*refusal, test.refusal);
    return;
  }
  EXPECT_EQ(test.refusal, "");
  std::vector<std::string> players;
  for (const LeagueTotals& player : std::get<LeagueTotalsTaken>(taken).players)
    players.push_back(Described(player));
  // Order counts: the vectors compare in sequence, so players must come out in the order the files
  // first name them, McDavid before Draisaitl.
  EXPECT_EQ(players, test.players);
}

INSTANTIATE_TEST_SUITE_P(Rules, LeagueTotalsTest, ::testing::ValuesIn(kCases), NamedByWhat());

}  // namespace
