// The commissioner's aliases file: its lines of each shape, and every other shape refused
// with the line that has it.

#include "import/aliases.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "tests/support/case_name.h"

namespace {

// One text that must be read without a refusal. The aliases expected are compared whole, so an
// entry too many, one missing, or two in another order fails the case.
struct GoodAliases {
  const char* what;
  std::string text;
  // The teams come first, each a code with a pool team's number, then the players, each the file's
  // name, the pool's name and a team, {} where the line gives none.
  Aliases aliases;
};

// Team numbers count from 1 in the order the refusals below list the codes: LOS is 10, WAS 18, OTT
// 22, SAN 23. Today's code leads to the same number, so WSH gives 18 as WAS does. A team line
// takes its code in any case, as lak shows, but the last word of a player line is a team only in
// capitals: "Tim Van" stays a whole name although VAN is a code.
const GoodAliases kGoodAliases[] = {
    {"a team", "VGK = LOS\n", {{{"VGK", 10}}, {}}},
    {"a team by todays code of a pool team", "SEA=lak\n", {{{"SEA", 10}}, {}}},
    {"a player", "Alexander Ovechkin = Ovechkin\n", {{}, {{"Alexander Ovechkin", "Ovechkin", {}}}}},
    {"a player on a pool team",
     "Alexander Ovechkin = Ovechkin WAS",
     {{}, {{"Alexander Ovechkin", "Ovechkin", 18}}}},
    {"a player on a pool team by todays code",
     "Alexander Ovechkin = A. Ovechkin WSH",
     {{}, {{"Alexander Ovechkin", "A. Ovechkin", 18}}}},
    {"a last word in capitals that is no team is of the name",
     "Mark Stone = Stone JR",
     {{}, {{"Mark Stone", "Stone JR", {}}}}},
    {"a last word of a team code not in capitals is of the name",
     "Tim Van = Tim Van",
     {{}, {{"Tim Van", "Tim Van", {}}}}},
    {"accents and blanks",
     "  Tim St\u00fctzle\t=   Stutzle   OTT  \r\n",
     {{}, {{"Tim St\u00fctzle", "Stutzle", 22}}}},
    {"comments blank lines and a byte order mark",
     "\xEF\xBB\xBF# the pool's own\n\n   \nVGK = LOS # Vegas with the Kings\n# done\n"
     "Alexander Ovechkin = Ovechkin",
     {{{"VGK", 10}}, {{"Alexander Ovechkin", "Ovechkin", {}}}}},
    {"a code given twice adds both", "SEA = SAN\nSEA = LOS\n", {{{"SEA", 23}, {"SEA", 10}}, {}}},
    {"a pool name of 30 characters",
     "Somebody = Maximilian-Alexander Longname-",
     {{}, {{"Somebody", "Maximilian-Alexander Longname-", {}}}}},
    {"nothing", "", {}},
};

class GoodAliasesTest : public ::testing::TestWithParam<GoodAliases> {};

TEST_P(GoodAliasesTest, AreRead) {
  const auto read = ReadAliases(GetParam().text);
  // Stops the test at a refusal, since the get below would throw on it. The message is worked out
  // only when the check fails, so the refusal is there to print.
  ASSERT_TRUE(std::holds_alternative<Aliases>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<Aliases>(read), GetParam().aliases);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoodAliasesTest, ::testing::ValuesIn(kGoodAliases), NamedByWhat());

struct BadAliases {
  const char* what;
  std::string text;
  // Either the whole refusal or just "line N: ", which the test completes with kShapes.
  const char* refusal;
};

const char* const kShapes = "a line is CODE = TEAM or FILE NAME = POOL NAME [TEAM]";

const BadAliases kBadAliases[] = {
    {"no equals sign", "VGK = LOS\nOvechkin\n", "line 2: "},
    {"two equals signs", "A = B = C", "line 1: "},
    {"nothing before the equals sign", "\n\n = Ovechkin", "line 3: "},
    {"nothing after the equals sign", "Alexander Ovechkin =   # who?", "line 1: "},
    {"a team line of two words", "VGK = Los Angeles", "line 1: "},
    {"a team no pool has", "VGK = SEA",
     "line 1: 'SEA' is not a pool team (TOR, DET, CHI, MIN, STL, EDM, CAL, WIN, VAN, LOS, MON, "
     "BOS, BUF, QUE, HAR, NYI, NJD, WAS, PIT, NYR, PHI, OTT, SAN, TAM, or CGY, LAK, MTL, SJS, TBL, "
     "WSH, DAL, COL, CAR, UTA, ARI, WPG)"},
    {"a team that is no code", "# teams\nVGK = Kings",
     "line 2: 'Kings' is not a pool team (TOR, DET, CHI, MIN, STL, EDM, CAL, WIN, VAN, LOS, MON, "
     "BOS, BUF, QUE, HAR, NYI, NJD, WAS, PIT, NYR, PHI, OTT, SAN, TAM, or CGY, LAK, MTL, SJS, TBL, "
     "WSH, DAL, COL, CAR, UTA, ARI, WPG)"},
    {"a pool name of 31 characters", "Somebody = Maximilian-Alexander Longname-S",
     "line 1: a pool name is at most 30 characters"},
    {"only a team where the pool name goes", "Alexander Ovechkin = WAS", "line 1: "},
    {"bytes that are not UTF-8", "VGK = LOS\nBo \xff = Orr", "line 2: not UTF-8"},
    {"not UTF-8 in a comment", "VGK = LOS # \xc3", "line 1: not UTF-8"},
    {"a control byte", "Bo\x1b[2J = Orr", "line 1: a control character"},
    {"a C1 control", "Bo \u009b = Orr", "line 1: a control character"},
};

class BadAliasesTest : public ::testing::TestWithParam<BadAliases> {};

TEST_P(BadAliasesTest, AreRefusedNamingTheLine) {
  const auto read = ReadAliases(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  std::string refusal = GetParam().refusal;
  if (refusal.ends_with(": ")) refusal += kShapes;  // the line of another shape
  EXPECT_EQ(std::get<std::string>(read), refusal);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadAliasesTest, ::testing::ValuesIn(kBadAliases), NamedByWhat());

}  // namespace
