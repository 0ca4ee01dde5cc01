// The list as a terminal shows it, fitted to 80 columns, beside the whole lines a script
// reads.

#include "history/season_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "season/generation_names.h"
#include "tests/support/case_name.h"
#include "tests/support/pool_builder.h"

namespace {

// Al and Bo, and eight players; Al picks the first, Bo the second.
PoolState EightPlayers() {
  // Player n is Pn on team n, so P1 plays for Toronto. Nobody has points, and with both people at
  // 0 the list names Al, the first, as leader.
  PoolState pool;
  for (int team = 1; team <= 8; ++team) AddPlayer(pool, "P" + std::to_string(team), team);
  AddPickOf(pool, AddPerson(pool, "Al"), 1);
  AddPickOf(pool, AddPerson(pool, "Bo"), 2);
  return pool;
}

// After the first: `players` players with three goals more each, Bo 25 points ahead.
PoolState Updated(int players) {
  PoolState pool = EightPlayers();
  for (int16_t player = 1; player <= players; ++player) {
    // Three goals each make the counts in the expected lines: 8 players give 24 events. When
    // Updated(2) follows Updated(8), players 3 to 8 differ, hence the 6 players of the made-from
    // case.
    pool.players[player].stats[StatCategory::Goals] = 3;
    pool.players[player].points = 3;
  }
  // Set directly and not added up from the picks, so that Bo leads whatever the players have.
  pool.persons[2].points = 25;
  return pool;
}

struct Generation {
  std::string kind;               // the note's word; empty for a generation without its note
  std::optional<PoolState> pool;  // none for a damaged one
  std::string loaded;             // the note's loaded:, or empty
};

// A season in memory, its pools beside it: the first at 22 Dec 2026, 21:40:05 UTC, each
// other a week later.
struct SeasonInMemory {
  // Runs parallel to pools: entry i of one belongs to entry i of the other, and SeasonOf adds to
  // both together.
  Season season;
  std::vector<std::optional<PoolState>> pools;  // the pool of each entry, none when damaged
  // The pools as the list reads them.
  bool ReadPool(const SeasonEntry& entry, PoolState& pool) const {
    // The index is the distance of the entry from the start of season, so this works only for a
    // reference into that vector; a copy of an entry would give a meaningless index.
    const std::optional<PoolState>& kept = pools[static_cast<size_t>(&entry - season.data())];
    // For a damaged generation the caller's pool is left untouched and false is returned.
    if (kept) pool = *kept;
    return kept.has_value();
  }
  std::string List(ListLayout layout) const {
    return SeasonList(season, layout, [this](const SeasonEntry& entry, PoolState& pool) {
      return ReadPool(entry, pool);
    });
  }
};

SeasonInMemory SeasonOf(const std::vector<Generation>& generations, int firstSequence = 1) {
  SeasonInMemory season;
  for (size_t i = 0; i < generations.size(); ++i) {
    // Entry 0 falls on 22 Dec, entry 1 on 29 Dec and entry 2 on 5 Jan 2027, whose shorter date
    // tests the padding of the column.
    const std::time_t seconds = 1797975605 + static_cast<std::time_t>(i) * 7 * 86400;
    StoredGeneration stored;
    stored.name = NameOfGeneration(std::chrono::system_clock::from_time_t(seconds),
                                   firstSequence + static_cast<int>(i));
    stored.parsed = *ParseGenerationName(stored.name);
    // The note goes through the real reader instead of being filled in by hand, so a kind word
    // this build does not know, such as reconciliation, arrives as it would from a file. Damage is
    // not told here but by the absent pool.
    if (!generations[i].kind.empty())
      stored.note = ParseNote(
          "kind: " + generations[i].kind +
          (generations[i].loaded.empty() ? std::string() : "\nloaded: " + generations[i].loaded) +
          "\nfingerprints: 0000000000000000 0000000000000000 "
          "0000000000000000 0000000000000000\n");
    season.season.push_back(stored);
    season.pools.push_back(generations[i].pool);
  }
  return season;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline yields no empty line after a final line break, so the number of lines can be compared
  // with the number of generations.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

size_t Columns(const std::string& line) {
  size_t columns = 0;
  // Counts characters, not bytes: in UTF-8 the bytes after a character's first have 10 as their
  // top bits and are skipped.
  for (char c : line) columns += (c & 0xC0) != 0x80;
  return columns;
}

struct FittedCase {
  const char* what;
  std::vector<Generation> generations;
  // The older lines are checked for width and missing names, but not word by word.
  std::string last;  // the fitted line of the newest
  int firstSequence = 1;
};

const std::string kLongName = "Abcdefghij Abcdefghij Abcdefgh";  // 30, the longest

// Renames Bo, who leads in Updated. The case gives both generations the same name, so the rename
// is no change between them.
PoolState WithLeader(PoolState pool, const std::string& name) {
  pool.persons[2].name = name;
  return pool;
}

// The columns before the summary take 38, which leaves 42. The whole summary of 8 players, 24
// events, totals changed; leader Bo 25 needs 50; cut after the events it needs 37 and fits. With
// the 30-character name the leader part alone is 42 wide, so it is dropped. A six-digit number
// pushes the rest two columns right, and 37 still fits in the 40 left.
const FittedCase kFittedCases[] = {
    {"a short line as it is",
     {{"setup", EightPlayers(), ""}},
     "   1  22 Dec 2026, 21:40   setup      start of the season; leader Al 0"},
    {"a long summary cut after a whole part",
     {{"setup", EightPlayers(), ""}, {"update", Updated(8), ""}},
     "   2  29 Dec 2026, 21:40   update     8 players, 24 events...; leader Bo 25"},
    {"the mark of a pool made from another kept before the leader",
     {{"setup", EightPlayers(), ""},
      {"update", Updated(8), ""},
      {"update", Updated(2), "20261222T214005.000Z-0001"}},
     "   3  5 Jan 2027, 21:40    update     6 players... [made from 1, not 2]"},
    {"a damaged one cut after a whole word",
     {{"setup", EightPlayers(), ""}, {"update", std::nullopt, ""}},
     "   2  29 Dec 2026, 21:40   update     DAMAGED: its files do not match its..."},
    {"a leader too long to keep",
     {{"setup", WithLeader(EightPlayers(), kLongName), ""},
      {"update", WithLeader(Updated(8), kLongName), ""}},
     "   2  29 Dec 2026, 21:40   update     8 players, 24 events..."},
    {"a later build's long kind word",
     {{"setup", EightPlayers(), ""}, {"reconciliation", Updated(1), ""}},
     "   2  29 Dec 2026, 21:40   reconci... 1 player, 3 events...; leader Bo 25"},
    {"a large number",
     {{"setup", EightPlayers(), ""}, {"update", Updated(8), ""}},
     "123457  29 Dec 2026, 21:40   update     8 players, 24 events...; leader Bo 25",
     123456},
};

class FittedListTest : public ::testing::TestWithParam<FittedCase> {
 protected:
  void SetUp() override {
    // The expected lines give the hour in UTC, while the list shows local time. tzset makes the C
    // library take up the changed variable, which stays set for the rest of the process.
    setenv("TZ", "UTC", 1);
    tzset();
  }
};

TEST_P(FittedListTest, KeepsTo80ColumnsWithoutTheNames) {
  const FittedCase& c = GetParam();
  const SeasonInMemory season = SeasonOf(c.generations, c.firstSequence);
  const std::vector<std::string> fitted = Lines(season.List(ListLayout::Fitted));
  // One line for each generation, in the same order; the loop below pairs them by index.
  ASSERT_EQ(fitted.size(), season.season.size());
  for (size_t i = 0; i < fitted.size(); ++i) {
    EXPECT_LE(Columns(fitted[i]), kTerminalColumns) << fitted[i];
    EXPECT_EQ(fitted[i].find(season.season[i].name), std::string::npos) << fitted[i];
  }
  EXPECT_EQ(fitted.back(), c.last);
}

INSTANTIATE_TEST_SUITE_P(Lines, FittedListTest, ::testing::ValuesIn(kFittedCases), NamedByWhat());

// Runs once, outside the cases, and uses the fixture for its time zone alone. GetParam has no
// value here.
TEST_F(FittedListTest, TheWholeLinesKeepTheNamesAndEveryWord) {
  const SeasonInMemory season =
      SeasonOf({{"setup", EightPlayers(), ""}, {"update", Updated(8), ""}});
  EXPECT_EQ(season.List(ListLayout::Whole),
            "   1  20261222T214005.000Z-0001  22 Dec 2026, 21:40   setup      start of the "
            "season; leader Al 0\n"
            "   2  20261229T214005.000Z-0002  29 Dec 2026, 21:40   update     8 players, 24 "
            "events, totals changed; leader Bo 25\n");
}

// Each repair is told once: by the repair's own change line, or in the record's words where
// no line tells it (an undo's).
TEST_F(FittedListTest, ShowTellsEachRepairOnce) {
  SeasonInMemory season = SeasonOf({{"setup", EightPlayers(), ""}, {"undo", EightPlayers(), ""}});
  GenerationNote& note = *season.season[1].note;
  note.changes = {"renamed person 2 Bob to Bo, total 0", "put back generation 1"};
  // Filled by position: kind, name before and after, team before and after, number before and
  // after. The first record is the rename the change line above already tells; the second has no
  // such line.
  note.roster = {{RosterRecord::Kind::Person, "Bob", "Bo", 0, 0, 2, 2},
                 {RosterRecord::Kind::Player, "P1", "Q1", 1, 1, 0, 0}};
  const std::string shown =
      GenerationDetail(season.season, season.season[1], EightPlayers(), &*season.pools[0]);
  // Since 1 must follow at once, so a further Recorded line after these three would fail the
  // search.
  EXPECT_NE(shown.find("Recorded: renamed person 2 Bob to Bo, total 0\n"
                       "Recorded: put back generation 1\n"
                       "Recorded: renamed P1 (TOR) to Q1\n"
                       "Since 1"),
            std::string::npos)
      << shown;
  // The line break in the search matters: the change line goes on with a total after the same
  // words, so this finds only a second telling made from the record.
  EXPECT_EQ(shown.find("Recorded: renamed person 2 Bob to Bo\n"), std::string::npos) << shown;
}

// Counts in four categories are wider than their column: the points still stand apart.
TEST(ShowTest, CountsWiderThanTheirColumnStandApartFromThePoints) {
  // The second generation has no pool here because its pool is passed to GenerationDetail
  // directly, as after.
  SeasonInMemory season = SeasonOf({{"setup", EightPlayers(), ""}, {"update", std::nullopt, ""}});
  PoolState after = EightPlayers();
  PlayerRecord& player = after.players[1];
  for (StatCategory category : {StatCategory::Goals, StatCategory::Assists, StatCategory::PowerPlay,
                                StatCategory::Shutouts})
    player.stats[category] = 10;
  player.points = 40;
  const std::string shown =
      GenerationDetail(season.season, season.season[1], after, &*season.pools[0]);
  // Four counts fill their column and more, so no padding is left and a single space must still
  // part them from the points.
  EXPECT_NE(shown.find("  P1 (TOR)                              "
                       "Goal +10, Asst +10, Powr +10, Shut +10 +40 points\n"),
            std::string::npos)
      << shown;
}

}  // namespace
