/*
 * Plays whole updates from scripted keys and checks the screens they showed and the counts, points
 * and totals they left in the global pool. A test sets the rules, the roster and, where totals
 * matter, the people, whose picks refer to players by number. It queues one value with Enter for
 * each enabled category of each active player, goals first, then the keys for the end message and
 * the eliminations, and only then calls UpdatePool. The pool is updated in place, so results are
 * read straight from it afterwards, while screens are found by the key at which they were
 * recorded.
 */
#include "update/update_pool.h"

#include <array>

#include "tests/update/update_fixture.h"

namespace {

class UpdatePoolTest : public UpdateTest {};

TEST_F(UpdatePoolTest, APlayersScreenAsksEveryEnabledCategoryTwoRowsApartGoalsFirst) {
  EnableAllCategories();
  SetRoster({{"Ann Shared", 5}});
  backend.RecordScreens();
  // Seven different digits in the order the fields are asked, so a value shown beside the wrong
  // prompt would stand out.
  TypeValues({"1", "2", "3", "4", "5", "6", "7"});
  EndWithoutEliminations();
  UpdatePool();

  // The last field as it waits for Enter, with the values typed before it on screen.
  const ScreenBuffer& lastField = backend.ScreenAtKey(kKeyEnter, 7);
  // The waiting field is two columns wide and fills its unused place with an underscore, as in 7_;
  // fields already left show their value without it. The prompts stand on rows 10, 12 and so on to
  // 22.
  EXPECT_EQ(GlyphPicture(lastField, 1, 1, 80, 25), R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                             Update Hockey Pool                               ║
║                                                                              ║
║Enter individual hockey players recent points.                                ║
║                                                                              ║
║Hockey Player : Ann Shared                                                    ║
║Team          : St. Louis Blues                                               ║
║                                                                              ║
║                                                                              ║
║Enter Number of goals :  1                                                    ║
║                                                                              ║
║Enter number of assists :  2                                                  ║
║                                                                              ║
║Enter number of unassisted goals :  3                                         ║
║                                                                              ║
║Enter number of short-handed goals :  4                                       ║
║                                                                              ║
║Enter number of power play goals :  5                                         ║
║                                                                              ║
║Enter number of overtime goals :  6                                           ║
║                                                                              ║
║Enter number of shutouts :  7_                                                ║
║                                                                              ║
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
)");
  // Each sign is one colour in hexadecimal: B is 11, light cyan, and 2 is the green of the
  // instruction line on row 4, whose frame at column 1 stays light cyan.
  EXPECT_EQ(ForegroundPicture(lastField, 1, 1, 31, 6), R"(
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
B222222222222222222222222222222
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
)");
  // The two E are colour 14 at columns 30 and 31, the shutouts field: its prompt fills columns 2
  // to 27 and two blanks follow.
  EXPECT_EQ(ForegroundPicture(lastField, 1, 20, 31, 22), R"(
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBEE
)") << "the prompts light cyan, the field yellow";
  EXPECT_EQ(BackgroundPicture(lastField, 1, 20, 31, 22), R"(
1111111111111111111111111111111
1111111111111111111111111111111
1111111111111111111111111111111
)");
  EXPECT_EQ(ForegroundOf(lastField.At(31, 2).attribute), 11) << "the title";
}

TEST_F(UpdatePoolTest, EveryFieldStandsTwoColumnsAfterItsPrompt) {
  EnableAllCategories();
  SetRoster({{"Ann Shared", 5}});
  backend.RecordScreens();
  TypeValues({"", "", "", "", "", "", ""});
  EndWithoutEliminations();
  UpdatePool();

  // A prompt starts at column 2 and its field two blanks after its end: 23 characters for goals
  // give 2 + 23 + 2 = 27.
  const std::array<int, kCategoryCount> fieldColumns = {27, 29, 38, 40, 38, 36, 30};
  for (int place = 1; place <= kCategoryCount; ++place) {
    const ScreenBuffer& field = backend.ScreenAtKey(kKeyEnter, place);
    const int row = 8 + 2 * place;
    const int column = fieldColumns[place - 1];
    // Five columns: the two blanks before the field, its two underscores and the blank behind it.
    EXPECT_EQ(RowText(field, row, column - 2, column + 2), "  __ ") << "row " << row;
    EXPECT_EQ(field.cursorColumn, column) << "row " << row;
    EXPECT_EQ(field.cursorRow, row);
  }
}

TEST_F(UpdatePoolTest, WithOnlyGoalsAndShutoutsTheirTwoPromptsStandOnRows10And12) {
  // Shutouts is the last of the seven in display order, yet moves up to row 12 here: a row goes
  // with the place among the enabled categories, not with the category.
  SetRules({{StatCategory::Goals, 1}, {StatCategory::Shutouts, 5}});
  SetRoster({{"Ann Shared", 5}});
  backend.RecordScreens();
  TypeValues({"2", "1"});
  EndWithoutEliminations();
  UpdatePool();

  // The digits 2 and 1, an Enter after each, the end message's key and the answer n make six.
  EXPECT_EQ(backend.KeysTaken(), 6u) << "two fields and nothing else asked";
  const ScreenBuffer& shutouts = backend.ScreenAtKey(kKeyEnter, 2);
  EXPECT_EQ(GlyphPicture(shutouts, 2, 9, 40, 14), R"(
                                       
Enter Number of goals :  2             
                                       
Enter number of shutouts :  1_         
                                       
                                       
)");
  // The screen at a key is the one before the key has its effect, so at the 1 the shutouts field
  // is still empty.
  EXPECT_EQ(backend.ScreenAtKey('1').cursorColumn, 30) << "the cursor waits in the empty field";
  EXPECT_EQ(Count(1, StatCategory::Goals), 2);
  EXPECT_EQ(Count(1, StatCategory::Shutouts), 1);
  EXPECT_EQ(PlayerNumber(1).points, 2 * 1 + 1 * 5);
}

// Weights and counts in storage order (assists, goals, unassisted, short-handed, power
// play, overtime, shutouts); the values are typed in display order, goals first.
using PerStorageIndex = std::array<int16_t, kCategoryCount>;
using TypedInDisplayOrder = std::array<const char*, kCategoryCount>;

// The first place is goals in typed but assists in the other arrays: typed 3, 2 is three goals and
// two assists, stored as 2, 3, and at weights 1, 2 worth 2 * 1 + 3 * 2 = 8 points.
struct PointsCase {
  const char* what;
  PerStorageIndex weights;
  PerStorageIndex countsBefore;
  // Does not match the counts in several cases, such as 500 with no counts at all: the points must
  // be computed anew from the counts, not added to.
  int16_t pointsBefore;
  TypedInDisplayOrder typed;
  PerStorageIndex countsAfter;
  // With all seven typed on counts of 1, the sum is 3 + 4 + 12 + 20 + 30 + 42 + 56 = 167.
  int16_t points;
};

class PointsRule : public UpdateTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(PointsRule, PointsAreEveryCountTimesTheWeightOfItsOwnCategory) {
  const PointsCase& row = GetParam();
  EnableAllCategories();
  SetRoster({{"Ann Shared", 5}});
  PlayerRecord& player = PlayerNumber(1);
  for (int i = 0; i < kCategoryCount; ++i) {
    // EnableAllCategories sets only the flags, so each weight is set here, 0 included; a category
    // of weight 0 is still asked.
    thePool.rules.weight[kStorageOrder[i]] = row.weights[i];
    player.stats[kStorageOrder[i]] = row.countsBefore[i];
  }
  player.points = row.pointsBefore;
  for (const char* value : row.typed) TypeValues({value});
  EndWithoutEliminations();
  UpdatePool();

  for (int i = 0; i < kCategoryCount; ++i)
    EXPECT_EQ(player.stats[kStorageOrder[i]], row.countsAfter[i]) << "storage index " << i + 1;
  EXPECT_EQ(player.points, row.points);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

constexpr PerStorageIndex kNoCounts{};
constexpr PerStorageIndex kDistinctWeights = {1, 2, 3, 4, 5, 6, 7};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Updates, PointsRule,
    ::testing::Values(
        PointsCase{"3 goals and 2 assists at weights 2 and 1", {1, 2, 0, 0, 0, 0, 0}, kNoCounts,
                   500, {"3", "2", "", "", "", "", ""}, {2, 3, 0, 0, 0, 0, 0}, 8},
        PointsCase{"all seven at once on counts from before", kDistinctWeights,
                   {1, 1, 1, 1, 1, 1, 1}, 0, {"1", "2", "3", "4", "5", "6", "7"},
                   {3, 2, 4, 5, 6, 7, 8}, 3 * 1 + 2 * 2 + 4 * 3 + 5 * 4 + 6 * 5 + 7 * 6 + 8 * 7},
        PointsCase{"4 goals on 5 goals from before", {0, 2, 0, 0, 0, 0, 0}, {0, 5, 0, 0, 0, 0, 0},
                   10, {"4", "", "", "", "", "", ""}, {0, 9, 0, 0, 0, 0, 0}, 18},
        PointsCase{"weight 0 still asked and worth nothing", {0, 0, 0, 0, 0, 0, 0}, kNoCounts,
                   7, {"9", "9", "9", "9", "9", "9", "9"}, {9, 9, 9, 9, 9, 9, 9}, 0},
        PointsCase{"the largest value ten everywhere", {10, 10, 10, 10, 10, 10, 10}, kNoCounts,
                   0, {"10", "10", "10", "10", "10", "10", "10"},
                   {10, 10, 10, 10, 10, 10, 10}, 700}),
    NamedByWhat());
// clang-format on

// Ten events in one category alone, every category worth a different weight: the points
// show which weight the count was paired with.
class EachCategoryAlone : public UpdateTest, public ::testing::WithParamInterface<StatCategory> {};

TEST_P(EachCategoryAlone, PairsItsCountWithItsOwnWeight) {
  const StatCategory alone = GetParam();
  EnableAllCategories();
  SetRoster({{"Ann Shared", 5}});
  for (int i = 0; i < kCategoryCount; ++i)
    thePool.rules.weight[kStorageOrder[i]] = kDistinctWeights[i];
  // The values go in display order though the weights are set in storage order; the other
  // categories get an empty field, which adds nothing.
  for (StatCategory asked : kDisplayOrder) TypeValues({asked == alone ? "10" : ""});
  EndWithoutEliminations();
  UpdatePool();
  for (StatCategory category : kStorageOrder)
    EXPECT_EQ(Count(1, category), category == alone ? 10 : 0);
  // The category's own value counts from 1 in storage order, hence the - 1: goals is 2, its weight
  // stands at index 1 and is 2, and ten goals give 20.
  EXPECT_EQ(PlayerNumber(1).points, 10 * kDistinctWeights[static_cast<int>(alone) - 1]);
}

INSTANTIATE_TEST_SUITE_P(Updates, EachCategoryAlone, ::testing::ValuesIn(kStorageOrder),
                         [](const ::testing::TestParamInfo<StatCategory>& info) {
                           // The parameter is a bare category without the what that the other
                           // suites name their cases by, so the prompt serves; GoogleTest needs
                           // the names within a suite to be unique.
                           return CaseName(CategoryInfo(info.param).updatePrompt);
                         });

TEST_F(UpdatePoolTest, CountsOfCategoriesNotEnabledAreNeitherAskedNorChanged) {
  SetRules({{StatCategory::Assists, 3}});
  SetRoster({{"Ann Shared", 5}});
  // Every count starts at 4, so one touched without being asked would differ; assists become 4 + 2
  // = 6, and 6 * 3 gives the 18 points.
  for (StatCategory category : kStorageOrder) PlayerNumber(1).stats[category] = 4;
  TypeValues({"2"});
  EndWithoutEliminations();
  UpdatePool();
  for (StatCategory category : kStorageOrder)
    EXPECT_EQ(Count(1, category), category == StatCategory::Assists ? 6 : 4);
  EXPECT_EQ(PlayerNumber(1).points, 18) << "the other weights are 0";
}

TEST_F(UpdatePoolTest, ZeroEverywhereStillRecomputesEveryPlayerAndPersonAndMarksThePoolChanged) {
  SetRules({{StatCategory::Goals, 2}, {StatCategory::Assists, 1}});
  SetRoster({{"Ann Shared", 5}, {"Bo One", 12, false}, {"Cy Two", 13}});
  // Person 3 picks the same player twice and both picks count; player 2, picked by the other two,
  // is inactive.
  SetPeople({{1, 2}, {2, 3}, {3, 3}});
  // Points and totals out of step with the counts, as stale values would be.
  PlayerNumber(1).stats[StatCategory::Goals] = 3;
  PlayerNumber(1).points = 99;
  PlayerNumber(2).stats[StatCategory::Goals] = 4;
  // Four goals at weight 2 would be 8, so 5 shows that an inactive player is not recomputed.
  PlayerNumber(2).points = 5;
  PlayerNumber(3).stats[StatCategory::Assists] = 7;
  PlayerNumber(3).points = -1;
  for (int i = 1; i <= 3; ++i) thePool.persons[i].points = 1000;
  TypeValues({"0", "0", "0", "0"});
  EndWithoutEliminations();
  UpdatePool();

  EXPECT_EQ(PlayerNumber(1).points, 6);
  EXPECT_EQ(PlayerNumber(2).points, 5) << "an inactive player's points no longer move";
  EXPECT_EQ(PlayerNumber(3).points, 7);
  // The total is built anew from the picks, not from the 1000 before, and takes an inactive
  // player's points as they stand.
  EXPECT_EQ(thePool.persons[1].points, 6 + 5);
  EXPECT_EQ(thePool.persons[2].points, 5 + 7);
  EXPECT_EQ(thePool.persons[3].points, 7 + 7);
  EXPECT_TRUE(poolChanged);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(UpdatePoolTest, AnEmptyFieldAddsZeroAndMovesOnToTheNextPrompt) {
  SetRules({{StatCategory::Goals, 2}, {StatCategory::Assists, 1}});
  SetRoster({{"Ann Shared", 5}});
  PlayerNumber(1).stats[StatCategory::Goals] = 5;
  backend.RecordScreens();
  TypeValues({"", "3"});
  EndWithoutEliminations();
  UpdatePool();

  const ScreenBuffer& assists = backend.ScreenAtKey(kKeyEnter, 2);
  // Once left, the empty field shows blanks instead of underscores, not a 0.
  EXPECT_EQ(RowText(assists, 10, 2, 28), "Enter Number of goals :    ");
  EXPECT_EQ(RowText(assists, 12, 2, 30), "Enter number of assists :  3_");
  EXPECT_EQ(Count(1, StatCategory::Goals), 5);
  EXPECT_EQ(Count(1, StatCategory::Assists), 3);
  EXPECT_EQ(PlayerNumber(1).points, 13);
}

TEST_F(UpdatePoolTest, AValueOutOfRangeIsRefusedAndAskedAgainAtTheSameField) {
  SetRules({{StatCategory::Goals, 1}});
  SetRoster({{"Ann Shared", 5}});
  backend.RecordScreens();
  TypeValues({"11"});
  backend.AddKeys({'m'});  // takes the refusal off
  TypeValues({"10"});
  EndWithoutEliminations();
  UpdatePool();

  const ScreenBuffer& refusal = backend.ScreenAtKey('m');
  EXPECT_TRUE(ShowsMessage(refusal,
                           {24, 2, "Inappropriate Value.  Hit any key and enter again.", {14, 4}}));
  // The third 1 of the script: two went into 11, and this one begins 10.
  const ScreenBuffer& again = backend.ScreenAtKey('1', 3);
  EXPECT_EQ(RowText(again, 10, 27, 28), "__") << "asked again, empty, at column 27";
  // The refusal's row is blank again before the field is asked a second time.
  EXPECT_EQ(RowText(again, 24, 2, 79), std::string(78, ' '));
  EXPECT_EQ(Count(1, StatCategory::Goals), 10) << "the refused 11 added nothing";
}

TEST_F(UpdatePoolTest, InactivePlayersAreSkippedAndTheNextActiveOneStandsOnTheSameRows) {
  SetRules({{StatCategory::Goals, 1}});
  SetRoster({{"Ann Shared", 5}, {"Bo One", 12, false}, {"Cy Two", 12, false}, {"Di Three", 22}});
  PlayerNumber(2).stats[StatCategory::Goals] = 4;
  PlayerNumber(2).points = 4;
  backend.RecordScreens();
  TypeValues({"1", "2"});
  EndWithoutEliminations();
  UpdatePool();

  EXPECT_EQ(backend.KeysTaken(), 6u) << "two fields, one for each active player";
  EXPECT_EQ(GlyphPicture(backend.ScreenAtKey('1'), 2, 5, 40, 11), R"(
                                       
Hockey Player : Ann Shared             
Team          : St. Louis Blues        
                                       
                                       
Enter Number of goals :  __            
                                       
)");
  // The second name is shorter than the first, so the end of Ann Shared would show if its line
  // were not cleared.
  EXPECT_EQ(GlyphPicture(backend.ScreenAtKey('2'), 2, 5, 40, 11), R"(
                                       
Hockey Player : Di Three               
Team          : Ottawa Senators        
                                       
                                       
Enter Number of goals :  __            
                                       
)") << "the previous player's lines were cleared";
  EXPECT_EQ(Count(2, StatCategory::Goals), 4);
  EXPECT_EQ(PlayerNumber(2).points, 4);
  EXPECT_EQ(Count(3, StatCategory::Goals), 0);
  EXPECT_EQ(Count(4, StatCategory::Goals), 2);
}

TEST_F(UpdatePoolTest, APoolWithNoActivePlayerGoesStraightToTheEndMessage) {
  EnableAllCategories();
  SetRoster({{"Ann Shared", 5, false}, {"Bo One", 12, false}});
  backend.RecordScreens();
  EndWithoutEliminations();
  UpdatePool();

  const ScreenBuffer& end = backend.ScreenAtKey(kEndOfPlayersKey);
  // The first key taken of all is the one for the end message, so no field came before it.
  EXPECT_EQ(backend.ScreensAtKeys().front().key, kEndOfPlayersKey);
  EXPECT_EQ(GlyphPicture(end, 1, 3, 50, 24), R"(
║                                                 
║Enter individual hockey players recent points.   
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║                                                 
║End of Players.  Hit any key to continue.        
)");
  EXPECT_TRUE(ShowsMessage(end, {24, 2, "End of Players.  Hit any key to continue.", {14, 4}},
                           kPanelSide, kPanelBlank + kPanelBlank));
  EXPECT_TRUE(poolChanged);
}

// The update never switches the cursor on: its fields, refusals and the team chooser
// keep it hidden, as the main menu left it.
TEST_F(UpdatePoolTest, TheCursorStaysHiddenThroughTheFieldsAndTheEliminations) {
  SetRules({{StatCategory::Goals, 2}, {StatCategory::Assists, 1}});
  SetRoster({{"Ann Shared", 5}, {"Bo One", 12}});
  CursorOff();
  backend.RecordScreens();
  TypeValues({"11"});  // refused
  backend.AddKeys({'!'});
  TypeValues({"3", "", "1", "2"});
  backend.AddKeys({kEndOfPlayersKey, 'Y'});
  TypeValues({"25"});  // no such team
  backend.AddKeys({'!'});
  TypeValues({"12"});
  backend.AddKeys({kNoMoreTeams});
  UpdatePool();
  EXPECT_EQ(backend.KeysLeft(), 0u);
  // Keys of the script: 3 for the refused 11 and 1 to take the refusal off, 7 for the four values,
  // 2 for the end message and Y, 3 and 1 for the refused 25, 3 for 12 and 1 for the last n, 21 in
  // all.
  ASSERT_EQ(backend.ScreensAtKeys().size(), 21u);
  for (const auto& taken : backend.ScreensAtKeys())
    EXPECT_EQ(taken.screen.cursorShape, CursorShape::Hidden) << "at key " << taken.key;
}

TEST_F(UpdatePoolTest, TheEndMessageFollowsTheLastPlayerOnAClearedScreen) {
  SetRules({{StatCategory::Goals, 1}});
  SetRoster({{"Ann Shared", 5}});
  backend.RecordScreens();
  TypeValues({"1"});
  EndWithoutEliminations();
  UpdatePool();
  const ScreenBuffer& end = backend.ScreenAtKey(kEndOfPlayersKey);
  // Rows 6 to 23 held the player and the fields; row 4 keeps its instruction and row 24 the
  // message.
  for (int row = 6; row <= 23; ++row) EXPECT_EQ(RowText(end, row, 2, 79), std::string(78, ' '));
  EXPECT_EQ(RowText(end, 4, 2, 47), "Enter individual hockey players recent points.");
}

TEST_F(UpdatePoolTest, AnUpdateWalksOnlyThePlayersCountedWhenItStarts) {
  SetRules({{StatCategory::Goals, 1}});
  SetRoster({{"Ann Shared", 5}, {"Bo One", 12}});
  // The second slot still holds an active player, so only the count keeps the update from asking
  // for Bo One; just one value is queued.
  thePool.playerCount = 1;  // the slot after it is not in use
  TypeValues({"1"});
  EndWithoutEliminations();
  UpdatePool();
  EXPECT_EQ(Count(2, StatCategory::Goals), 0);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

// The limit holds for the count and for the points alike: 32760 + 10 stays at 32767, and 20000 * 2
// = 40000, which would wrap to -25536 in 16 bits, gives 32767. 3276 * 10 = 32760 is the largest
// multiple of ten still exact.
struct SaturationCase {
  const char* what;
  int16_t goalsBefore;
  // 0 in one case, to watch the count alone: at weight 0 the points are 0 even with the count at
  // 32767.
  int16_t goalWeight;
  const char* typed;
  int16_t goalsAfter;
  int16_t points;
};

class Saturation : public UpdateTest, public ::testing::WithParamInterface<SaturationCase> {};

TEST_P(Saturation, ACountOrPointsThatWouldPass32767StayAt32767) {
  const SaturationCase& row = GetParam();
  SetRules({{StatCategory::Goals, row.goalWeight}});
  SetRoster({{"Ann Shared", 5}});
  SetPeople({{1}});
  PlayerNumber(1).stats[StatCategory::Goals] = row.goalsBefore;
  TypeValues({row.typed});
  EndWithoutEliminations();
  UpdatePool();
  EXPECT_EQ(Count(1, StatCategory::Goals), row.goalsAfter);
  EXPECT_EQ(PlayerNumber(1).points, row.points);
  EXPECT_EQ(thePool.persons[1].points, row.points);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, Saturation,
    ::testing::Values(
        SaturationCase{"a count reaching 32767 exactly", 32757, 1, "10", 32767, 32767},
        SaturationCase{"a count passing 32767", 32760, 1, "10", 32767, 32767},
        SaturationCase{"a count already at 32767", 32767, 0, "1", 32767, 0},
        SaturationCase{"points passing 32767", 20000, 2, "0", 20000, 32767},
        SaturationCase{"points at ten times the top count", 32767, 10, "10", 32767, 32767},
        SaturationCase{"points just under the top", 3276, 10, "0", 3276, 32760}),
    NamedByWhat());

TEST_F(UpdatePoolTest, ATotalThatWouldPass32767StaysAt32767) {
  SetRules({{StatCategory::Goals, 10}});
  SetRoster({{"Ann Shared", 5}, {"Bo One", 12}});
  SetPeople({{1, 2}, {2, 2}});
  // At weight 10 these give 20000 and 13000, each within the range; only their sum, 33000, passes
  // it, while twice 13000 does not.
  PlayerNumber(1).stats[StatCategory::Goals] = 2000;
  PlayerNumber(2).stats[StatCategory::Goals] = 1300;
  TypeValues({"0", "0"});
  EndWithoutEliminations();
  UpdatePool();
  EXPECT_EQ(PlayerNumber(1).points, 20000);
  EXPECT_EQ(PlayerNumber(2).points, 13000);
  EXPECT_EQ(thePool.persons[1].points, 32767);
  EXPECT_EQ(thePool.persons[2].points, 26000);
}

}  // namespace
