// Who is who: the rules that match a pool's players to the players of a league's files, as
// one table of pools, files and aliases.

#include "import/player_matching.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/pool_builder.h"

namespace {

// Pool teams by number.
constexpr int TOR = 1, CHI = 3, EDM = 6, VAN = 9, LOS = 10, BOS = 12, HAR = 15, NYI = 16, NJD = 17,
              WAS = 18, PHI = 21, OTT = 22;

struct PoolPlayer {
  std::string name;  // code-page bytes, as the pool holds it
  int team;
};

// The argument is an index into the case's own league list, counted from 0: Matched(1) beside
// {kDraisaitl, kMcDavid} means Connor McDavid.
PlayerMatch Matched(size_t league) { return {MatchKind::Matched, league, {}}; }
// Relies on a default PlayerMatch being the one for nobody; the last check of the test leans on
// the same default.
PlayerMatch NotFound() { return {}; }
// Candidates are league indexes in rising order, since the vectors are compared in sequence. One
// candidate alone is possible: when two pool players have an equal claim to one league player,
// both get Apart({0}). The 0 for leaguePlayer is checked too, though it names nobody here.
PlayerMatch Apart(std::vector<size_t> candidates) {
  return {MatchKind::NotToldApart, 0, std::move(candidates)};
}

// Pool order fixes the numbers the players get, the first being 1, and expected follows the same
// order.
struct MatchingCase {
  const char* what;
  std::vector<PoolPlayer> pool;
  std::vector<LeaguePlayer> league;
  std::string aliases;                // the aliases file's text
  std::vector<PlayerMatch> expected;  // for each pool player in turn
};

// The empty middle field is the last name column, so a surname has to be found in the full name.
// These four must stay above kCases, which copies them and is initialized after them in order of
// definition.
const LeaguePlayer kMcDavid{"Connor McDavid", "", {"EDM"}};
const LeaguePlayer kDraisaitl{"Leon Draisaitl", "", {"EDM"}};
// Only the club differs between the two Ahos, so the team decides: CAR counts as the pool's HAR,
// and a pool Aho on HAR is this one, while on TOR neither fits and both stay candidates.
const LeaguePlayer kAhoCarolina{"Sebastian Aho", "", {"CAR"}};
const LeaguePlayer kAhoIslanders{"Sebastian Aho", "", {"NYI"}};

// A full name finds its player on any team; the team then chooses between namesakes. For shorter
// names the team matters more: of three pool players on NJD, "J. Hughes" is Jack (1), "Hughes"
// fits both Jack and Luke (1 and 2), and "Q. Hughes" finds nobody because Quinn is on VAN. The
// rest of the pool counts as well: "Hughes" on TOR is not found when another "Hughes" on NJD takes
// Jack. An alias ending in a pool team, as "Ovi WAS", holds for that team alone, so "Ovi" on TOR
// stays unmatched.
const MatchingCase kCases[] = {
    {"full name", {{"Connor Mcdavid", EDM}}, {kDraisaitl, kMcDavid}, "", {Matched(1)}},
    {"full name of a player since traded", {{"Connor Mcdavid", TOR}}, {kMcDavid}, "", {Matched(0)}},
    {"full name on a club without a pool team",
     {{"Ryan Oreilly", TOR}},
     {{"Ryan O'Reilly", "", {"NSH"}}},
     "",
     {Matched(0)}},
    {"reversed in the pool", {{"Mcdavid, Connor", EDM}}, {kDraisaitl, kMcDavid}, "", {Matched(1)}},
    {"reversed in the file",
     {{"Connor Mcdavid", EDM}},
     {{"McDavid, Connor", "", {"EDM"}}},
     "",
     {Matched(0)}},
    {"reversed with a surname of two words",
     {{"Van Riemsdyk, James", PHI}},
     {{"James van Riemsdyk", "", {"PHI"}}},
     "",
     {Matched(0)}},
    {"surname alone", {{"Mcdavid", EDM}}, {kDraisaitl, kMcDavid}, "", {Matched(1)}},
    {"surname alone on another team matches nobody",
     {{"Mcdavid", TOR}},
     {kMcDavid},
     "",
     {NotFound()}},
    {"surname of two words after the first",
     {{"Van Riemsdyk", PHI}},
     {{"James van Riemsdyk", "", {"PHI"}}},
     "",
     {Matched(0)}},
    {"surname from the last name column",
     {{"Riemsdyk", PHI}, {"Van Riemsdyk", PHI}},
     {{"James van Riemsdyk", "Riemsdyk", {"PHI"}}},
     "",
     {Matched(0), NotFound()}},
    {"surname with a hyphen",
     {{"Ekman-larsson", TOR}},
     {{"Oliver Ekman-Larsson", "", {"TOR"}}},
     "",
     {Matched(0)}},
    {"initial", {{"C. Mcdavid", EDM}}, {kDraisaitl, kMcDavid}, "", {Matched(1)}},
    {"initial tells brothers apart where the surname does not",
     {{"J. Hughes", NJD}, {"Hughes", NJD}, {"Q. Hughes", NJD}},
     {{"Quinn Hughes", "", {"VAN"}}, {"Jack Hughes", "", {"NJD"}}, {"Luke Hughes", "", {"NJD"}}},
     "",
     {Matched(1), Apart({1, 2}), NotFound()}},
    {"accents", {{"Tim Stutzle", OTT}}, {{"Tim St\u00fctzle", "", {"OTT"}}}, "", {Matched(0)}},
    {"accents in the pools code page",
     {{"St\x81tzle", OTT}, {"Erik Br\x84nnstr\x94m", TOR}},
     {{"Tim Stu\u0308tzle", "", {"OTT"}}, {"Erik Br\u00e4nnstr\u00f6m", "", {"COL"}}},
     "",
     {Matched(0), Matched(1)}},
    {"punctuation and case",
     {{"Jean-guy O'brien", CHI}},
     {{"JEAN GUY OBRIEN", "", {"CHI"}}},
     "",
     {Matched(0)}},
    {"two players of the files of one surname told apart by team",
     {{"Aho", HAR}},
     {kAhoIslanders, kAhoCarolina},
     "",
     {Matched(1)}},
    {"two players of the files of one full name told apart by team",
     {{"Sebastian Aho", NYI}},
     {kAhoCarolina, kAhoIslanders},
     "",
     {Matched(1)}},
    {"two of one full name on no team of the pool player are not told apart",
     {{"Sebastian Aho", TOR}},
     {kAhoCarolina, kAhoIslanders},
     "",
     {Apart({0, 1})}},
    {"two of one surname on no team of the pool player are not told apart",
     {{"Aho", TOR}},
     {kAhoCarolina, kAhoIslanders},
     "",
     {Apart({0, 1})}},
    {"a surname a namesakes team claims leaves one on no team unmatched",
     {{"Hughes", TOR}, {"Hughes", NJD}},
     {{"Quinn Hughes", "", {"VAN"}}, {"Jack Hughes", "", {"NJD"}}},
     "",
     {NotFound(), Matched(1)}},
    {"two of one surname on the pool players team are not told apart",
     {{"Hughes", NJD}},
     {{"Jack Hughes", "", {"NJD"}}, {"Luke Hughes", "", {"NJD"}}},
     "",
     {Apart({0, 1})}},
    {"a club without a pool team leaves a surname unmatched",
     {{"Stone", LOS}},
     {{"Mark Stone", "", {"VGK"}}},
     "",
     {NotFound()}},
    {"an alias team line files the club",
     {{"Stone", LOS}},
     {{"Michael Stone", "", {"CGY"}}, {"Mark Stone", "", {"VGK"}}},
     "VGK = LOS\n",
     {Matched(1)}},
    {"an alias team line adds to the table",
     {{"Aho", TOR}},
     {kAhoCarolina, kAhoIslanders},
     "CAR = TOR\n",
     {Matched(0)}},
    {"no rule matches a nickname",
     {{"Ovie", WAS}},
     {{"Alexander Ovechkin", "", {"WSH"}}},
     "",
     {NotFound()}},
    {"a player alias",
     {{"Ovie", WAS}},
     {{"Alexander Ovechkin", "", {"WSH"}}},
     "Alexander Ovechkin = Ovie\n",
     {Matched(0)}},
    {"a player alias comes before the rules",
     {{"Aho", TOR}},
     {kAhoCarolina, kAhoIslanders},
     "Sebastian Aho = Aho\n",
     {Apart({0, 1})}},
    {"a player alias with a pool team",
     {{"Ovi", TOR}, {"Ovi", WAS}},
     {{"Alexander Ovechkin", "", {"CHI"}}},
     "Alexander Ovechkin = Ovi WAS\n",
     {NotFound(), Matched(0)}},
    {"a player alias to a name the files also have",
     {{"Alexander Ovechkin", WAS}, {"Ovechkin", WAS}},
     {{"Alexander Ovechkin", "", {"WSH"}}},
     "Alexander Ovechkin = Ovechkin\n",
     {Apart({0}), Apart({0})}},
    {"two pool players of one name on two teams each on his own",
     {{"Sebastian Aho", HAR}, {"Sebastian Aho", NYI}},
     {kAhoIslanders, kAhoCarolina},
     "",
     {Matched(1), Matched(0)}},
    {"two pool players of one name and the files have one of them",
     {{"Bo Orr", TOR}, {"Bo Orr", BOS}},
     {{"Bo Orr", "", {"TOR"}}},
     "",
     {Matched(0), NotFound()}},
    {"two pool players of one name and the files have one on another team",
     {{"Bo Orr", TOR}, {"Bo Orr", BOS}},
     {{"Bo Orr", "", {"MTL"}}},
     "",
     {Apart({0}), Apart({0})}},
    {"a traded player by either team of his row",
     {{"Mcdavid", TOR}, {"C. Mcdavid", VAN}},
     {{"Connor McDavid", "", {"EDM", "TOR"}}, {"Cole Mcdavid", "", {"VAN", "SEA"}}},
     "",
     {Matched(0), Matched(1)}},
    {"a traded player entered on both his teams is given to neither",
     {{"Mcdavid", TOR}, {"Mcdavid", EDM}},
     {{"Connor McDavid", "", {"TOR", "EDM"}}},
     "",
     {Apart({0}), Apart({0})}},
    {"a name over 30 characters by its first 30",
     {{"Maximilian-alexander Longname-", TOR}},
     {{"Maximilian-Alexander Longname-Sample", "", {"EDM"}}},
     "",
     {Matched(0)}},
    {"a name turned round over 30 characters by its first 30",
     {{"Longname-longname-long, Maximi", TOR}},
     {{"Maximilian Longname-Longname-Long", "", {"EDM"}}},
     "",
     {Matched(0)}},
    {"a surname over 30 characters by its first 30",
     {{"Longname-longname-longname-lon", TOR}},
     {{"Max Longname-Longname-Longname-Longname", "", {"TOR"}}},
     "",
     {Matched(0)}},
    {"nobody",
     {{"Wayne Gretzky", EDM}, {"-", EDM}},
     {kMcDavid, {"", "", {"EDM"}}},
     "",
     {NotFound(), NotFound()}},
};

// A failure names its case and the kinds in words.
void PrintTo(const MatchingCase& c, std::ostream* out) { *out << c.what; }

}  // namespace

// Defined outside the unnamed namespace because gtest finds PrintTo through the namespace of its
// argument's type, which for MatchKind is the global one. Anything that is neither of the first
// two prints as NotToldApart, so a new kind needs its own branch.
void PrintTo(MatchKind kind, std::ostream* out) {
  *out << (kind == MatchKind::Matched    ? "Matched"
           : kind == MatchKind::NotFound ? "NotFound"
                                         : "NotToldApart");
}

namespace {

class MatchingTest : public ::testing::TestWithParam<MatchingCase> {};

TEST_P(MatchingTest, MatchesEachPoolPlayerByTheRules) {
  const MatchingCase& c = GetParam();
  PoolState pool;
  // AddPlayer is counted on to number the players from 1 in the order added; the loop below pairs
  // matches[number] with c.pool[number - 1] on that ground.
  for (const PoolPlayer& player : c.pool) AddPlayer(pool, player.name, player.team);
  const auto aliases = ReadAliases(c.aliases);
  // The std::get below needs this. Empty text must read as Aliases too, as many cases give none.
  ASSERT_TRUE(std::holds_alternative<Aliases>(aliases));
  // The whole pool goes in at once because one player's match can depend on another's: Bo Orr on
  // BOS is not found when Bo Orr on TOR fits the league's player, but if that player is on MTL
  // neither gets him.
  const PoolMatches matches = MatchPoolPlayers(pool, c.league, std::get<Aliases>(aliases));
  // Without this, a case short of an expectation would read past the end of expected in the loop.
  ASSERT_EQ(c.expected.size(), c.pool.size());
  for (int16_t number = 1; number <= pool.playerCount; ++number) {
    SCOPED_TRACE(c.pool[number - 1].name);
    const PlayerMatch& match = matches[number];
    const PlayerMatch& expected = c.expected[number - 1];
    // Compared field by field, so a failure shows which part differs, with the kind as a word
    // through PrintTo above.
    EXPECT_EQ(match.kind, expected.kind);
    EXPECT_EQ(match.leaguePlayer, expected.leaguePlayer);
    EXPECT_EQ(match.candidates, expected.candidates);
  }
  // A number one past the last player must give the default match: for a pool of one, matches[2]
  // is NotFound.
  EXPECT_TRUE(matches[pool.playerCount + 1] == PlayerMatch{}) << "past the pool's players";
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchingTest, ::testing::ValuesIn(kCases), NamedByWhat());

}  // namespace
