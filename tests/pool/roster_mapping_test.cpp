// Who is who across repairs of the roster: each kind of record followed, several one after
// the other as one mapping, and the records that take the repairs back.

#include "pool/roster_mapping.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/support/case_name.h"

namespace {

constexpr int16_t kEdm = 6, kCal = 7, kBos = 12;
using R = RosterRecord;
using K = RosterRecord::Kind;

// The two names come before the two teams in the record, unlike in this parameter list. The last
// two fields are person numbers and stay 0 for a player.
R Player(const char* from, int16_t fromTeam, const char* to, int16_t toTeam) {
  return {K::Player, from, to, fromTeam, toTeam, 0, 0};
}
// The second name and team belong to the player who remains.
R Merged(const char* from, int16_t fromTeam, const char* into, int16_t intoTeam) {
  return {K::Merged, from, into, fromTeam, intoTeam, 0, 0};
}
// The numbers tell what happened: from 0 is a person added, to 0 a person removed, and the same
// number twice a rename in place. The team fields stay 0.
R Person(int16_t from, int16_t to, const char* nameBefore, const char* nameAfter) {
  return {K::Person, nameBefore, nameAfter, 0, 0, from, to};
}

// The first two keys differ by one letter on the same team, and the third has the second's name on
// another team, so a match on only part of the key shows up.
const PlayerKey kDraisatl{"Leon Draisatl", kEdm}, kDraisaitl{"Leon Draisaitl", kEdm},
    kDraisaitlCal{"Leon Draisaitl", kCal}, kHyman{"Zach Hyman", kEdm}, kOrr{"Bo Orr", kBos};

// What a player of the earlier roster became, and who of the later one was who.
struct PlayerLook {
  PlayerKey earlier;
  // The key is empty when the player has no place on the later roster; the flag says that he
  // reached his place by a merge.
  PlayerFate after;
};
struct PlayerBack {
  PlayerKey later;
  // Empty when nobody of the earlier roster became this player, as with an old name after its
  // owner was renamed.
  std::optional<PlayerKey> before;
};

// An empty list of looks or numbers means that the case checks nothing of that kind.
struct MappingCase {
  const char* what;
  std::vector<RosterRecord> records;
  std::vector<PlayerLook> players;
  std::vector<PlayerBack> playersBack;
  // A 0 in either list stands for someone without a counterpart on the other side. With person 2
  // of four removed, the earlier 1 to 4 become 1, 0, 2, 3 and the later 1 to 3 were 1, 3, 4.
  std::vector<int16_t> personAfter;   // of earlier persons 1, 2, ...
  std::vector<int16_t> personBefore;  // of later persons 1, 2, ...
};

// Records apply in order, and each one uses the numbers left by those before it. After person 1 is
// removed the earlier 4 is at 3, and adding someone at 3 moves him back to 4. Somebody removed and
// then added under the same name at the same number counts as the same person, not as a new one.
// Going back from a merge leads to the player who was already there, not to the one merged into
// him.
const MappingCase kCases[] = {
    {"nothing repaired",
     {},
     {{kDraisatl, {kDraisatl, false}}},
     {{kDraisatl, kDraisatl}},
     {1, 2, 3},
     {1, 2, 3}},
    {"a player renamed",
     {Player("Leon Draisatl", kEdm, "Leon Draisaitl", kEdm)},
     {{kDraisatl, {kDraisaitl, false}}, {kOrr, {kOrr, false}}},
     {{kDraisaitl, kDraisatl}, {kDraisatl, std::nullopt}, {kOrr, kOrr}},
     {},
     {}},
    {"renamed then moved",
     {Player("Leon Draisatl", kEdm, "Leon Draisaitl", kEdm),
      Player("Leon Draisaitl", kEdm, "Leon Draisaitl", kCal)},
     {{kDraisatl, {kDraisaitlCal, false}}},
     {{kDraisaitlCal, kDraisatl}, {kDraisaitl, std::nullopt}},
     {},
     {}},
    {"merged into the player already there",
     {Merged("Leon Draisatl", kEdm, "Leon Draisaitl", kEdm)},
     {{kDraisatl, {kDraisaitl, true}}, {kDraisaitl, {kDraisaitl, false}}},
     {{kDraisaitl, kDraisaitl}},
     {},
     {}},
    {"renamed onto the name of one who had left the roster",
     {Player("Zach Hyman", kEdm, "Leon Draisaitl", kEdm)},
     {{kDraisaitl, {std::nullopt, false}}, {kHyman, {kDraisaitl, false}}},
     {{kDraisaitl, kHyman}},
     {},
     {}},
    {"a person renamed keeps his number",
     {Person(2, 2, "Al Smyth", "Al Smith")},
     {},
     {},
     {1, 2, 3},
     {1, 2, 3}},
    {"a person added is the last", {Person(0, 4, "", "Zoe Hart")}, {}, {}, {1, 2, 3}, {1, 2, 3, 0}},
    {"a person removed: those behind move up",
     {Person(2, 0, "Bob Orr", "")},
     {},
     {},
     {1, 0, 2, 3},
     {1, 3, 4}},
    {"removed, then one added",
     {Person(1, 0, "Ann Lee", ""), Person(0, 3, "", "Zoe Hart")},
     {},
     {},
     {0, 1, 2, 4},
     {2, 3, 0}},
    {"removed and added again at his number",
     {Person(2, 0, "Bob Orr", ""), Person(0, 2, "", "Bob Orr")},
     {},
     {},
     {1, 2, 3},
     {1, 2, 3}},
    {"added before the last: those at his number and behind move down",
     {Person(0, 2, "", "Zoe Hart")},
     {},
     {},
     {1, 3, 4},
     {1, 0, 2, 3}},
};

class MappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(MappingTest, FollowsPlayersByNameAndTeamAndPeopleByNumber) {
  const MappingCase& c = GetParam();
  const RosterMapping mapping(c.records);
  for (const PlayerLook& look : c.players) {
    SCOPED_TRACE(look.earlier.name);
    EXPECT_EQ(mapping.PlayerAfter(look.earlier), look.after);
  }
  for (const PlayerBack& back : c.playersBack) {
    SCOPED_TRACE(back.later.name);
    EXPECT_EQ(mapping.PlayerBefore(back.later), back.before);
  }
  for (size_t person = 0; person < c.personAfter.size(); ++person)
    EXPECT_EQ(mapping.PersonAfter(static_cast<int16_t>(person + 1)), c.personAfter[person])
        << "earlier " << person + 1;
  for (size_t person = 0; person < c.personBefore.size(); ++person)
    EXPECT_EQ(mapping.PersonBefore(static_cast<int16_t>(person + 1)), c.personBefore[person])
        << "later " << person + 1;
  // This shortcut holds because a case with both player looks and records has at least one player
  // record here. A case with only person records that also looks at players would need another
  // expectation.
  EXPECT_EQ(mapping.TouchesNoPlayer(), c.players.empty() || c.records.empty());
}

INSTANTIATE_TEST_SUITE_P(Records, MappingTest, ::testing::ValuesIn(kCases), NamedByWhat());

// A rename keeps the person's number, so PersonAfter gives 2 with or without it and cannot show
// the difference.
TEST(MappingTest, ARenamedPersonIsToldFromOneWhoWasNot) {
  const RosterMapping mapping(std::vector{Person(2, 2, "Al Smyth", "Al Smith")});
  EXPECT_TRUE(mapping.PersonRenamed(2));
  EXPECT_FALSE(mapping.PersonRenamed(1));
  EXPECT_FALSE(RosterMapping().PersonRenamed(2));
}

// Two generations' repairs, first and second: the mapping of both, one after the other, is
// the second's mapping of what the first's gives.
struct CompositionCase {
  const char* what;
  std::vector<RosterRecord> first, second;
};

// In the last pair the earlier 4 goes to 3 in the first mapping and to 2 in the second, and the
// earlier 3 goes to 2 and is then removed. The third pair reuses a key that the first step has
// just freed, so the two players must not be confused.
const CompositionCase kCompositions[] = {
    {"a rename and a rename back",
     {Player("Leon Draisatl", kEdm, "Leon Draisaitl", kEdm)},
     {Player("Leon Draisaitl", kEdm, "Leon Draisatl", kEdm)}},
    {"a rename, then a merge into another",
     {Player("Leon Draisatl", kEdm, "Leon Draisaitl", kEdm)},
     {Merged("Leon Draisaitl", kEdm, "Zach Hyman", kEdm)}},
    {"a move, then another onto the old place",
     {Player("Leon Draisaitl", kEdm, "Leon Draisaitl", kCal)},
     {Player("Zach Hyman", kEdm, "Leon Draisaitl", kEdm)}},
    {"people removed and added",
     {Person(1, 0, "Ann Lee", ""), Person(0, 4, "", "Zoe Hart")},
     {Person(2, 0, "Cy Ng", ""), Person(3, 3, "Zoe Hart", "Zoe Harte")}},
};

const PlayerKey kProbes[] = {kDraisatl, kDraisaitl, kDraisaitlCal, kHyman, kOrr};

// The first list is taken by value and extended, which leaves the caller's records unchanged. The
// order matters, as the second list speaks of names and numbers that the first one produced.
std::vector<RosterRecord> Joined(std::vector<RosterRecord> a, const std::vector<RosterRecord>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class CompositionTest : public ::testing::TestWithParam<CompositionCase> {};

TEST_P(CompositionTest, BothInOneAreTheSecondAfterTheFirst) {
  const CompositionCase& c = GetParam();
  const RosterMapping first(c.first), second(c.second), both(Joined(c.first, c.second));
  for (const PlayerKey& probe : kProbes) {
    SCOPED_TRACE(probe.name + " " + std::to_string(probe.team));
    const PlayerFate once = first.PlayerAfter(probe);
    // Stays without a key when the first mapping already lost the player, since there is then
    // nothing to look up in the second.
    PlayerFate twice;
    if (once.key) {
      twice = second.PlayerAfter(*once.key);
      // The second mapping knows nothing of a merge made by the first, so the flag has to be
      // carried over by hand.
      twice.merged = twice.merged || once.merged;
    }
    EXPECT_EQ(both.PlayerAfter(probe), twice);
  }
  for (int16_t person = 1; person <= 5; ++person) {
    const int16_t once = first.PersonAfter(person);
    // A person lost in the first mapping stays lost; 0 is not a number to look up in the second.
    // The loop goes to 5 to include somebody behind the number 4 that one case adds.
    EXPECT_EQ(both.PersonAfter(person), once == 0 ? 0 : second.PersonAfter(once)) << person;
  }
}

INSTANTIATE_TEST_SUITE_P(Records, CompositionTest, ::testing::ValuesIn(kCompositions),
                         NamedByWhat());

// Repairs followed by the records that take them back leave everyone who was there where
// he was; a merge is not taken back, and the player it took comes back as one who joined.
struct InverseCase {
  const char* what;
  std::vector<RosterRecord> records;
  std::vector<RosterRecord> inverse;
};

// The inverse runs backwards with before and after exchanged. The order is needed for the numbers:
// once person 1 is removed the added person stands at 3, and only putting person 1 back returns
// him to 4, the number the next record removes.
const InverseCase kInverses[] = {
    {"a rename and a move",
     {Player("Leon Draisatl", kEdm, "Leon Draisaitl", kEdm),
      Player("Leon Draisaitl", kEdm, "Leon Draisaitl", kCal)},
     {Player("Leon Draisaitl", kCal, "Leon Draisaitl", kEdm),
      Player("Leon Draisaitl", kEdm, "Leon Draisatl", kEdm)}},
    {"people renamed, added and removed",
     {Person(2, 2, "Al Smyth", "Al Smith"), Person(0, 4, "", "Zoe Hart"),
      Person(1, 0, "Ann Lee", "")},
     {Person(0, 1, "", "Ann Lee"), Person(4, 0, "Zoe Hart", ""),
      Person(2, 2, "Al Smith", "Al Smyth")}},
    {"a merge", {Merged("Leon Draisatl", kEdm, "Leon Draisaitl", kEdm)}, {}},
};

class InverseTest : public ::testing::TestWithParam<InverseCase> {};

TEST_P(InverseTest, TakesTheRepairsBack) {
  const InverseCase& c = GetParam();
  EXPECT_EQ(InverseOf(c.records), c.inverse);
  // One mapping is built from the repairs alone, to learn who was merged, and one from the repairs
  // followed by their inverse.
  const RosterMapping there(c.records), andBack(Joined(c.records, InverseOf(c.records)));
  // Only keys that no repair lands on are probed. A key such as kDraisaitl is the target of a
  // rename here and would not come back to itself.
  for (const PlayerKey& probe : {kDraisatl, kOrr}) {
    const bool merged = there.PlayerAfter(probe).merged;
    // Without a merge the player is back under his own key with the flag unset; a merged one stays
    // with the player he was merged into.
    EXPECT_EQ(andBack.PlayerAfter(probe), merged ? there.PlayerAfter(probe) : PlayerFate{probe})
        << probe.name;
    EXPECT_EQ(andBack.PlayerBefore(probe), merged ? std::nullopt : std::optional(probe))
        << probe.name;
  }
  // Person 1, removed in one case, is included: the inverse adds him at his old number under his
  // old name, which makes him the same person again in both directions.
  for (int16_t person = 1; person <= 3; ++person) {
    EXPECT_EQ(andBack.PersonAfter(person), person);
    EXPECT_EQ(andBack.PersonBefore(person), person);
  }
}

INSTANTIATE_TEST_SUITE_P(Records, InverseTest, ::testing::ValuesIn(kInverses), NamedByWhat());

}  // namespace
