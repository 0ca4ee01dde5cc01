/*
 * Checks the part of an update that comes after the players: the end message, the question about
 * eliminated teams, the team chooser and the question about other teams. A test queues its keys in
 * that order and then calls UpdatePool, which takes them one by one; the results are read from the
 * screens recorded at the keys and from the players in the global pool. The fixed roster puts two
 * players on team 12 and one each on 5 and 13, so the active flags tell which teams were taken
 * out.
 */
#include <string>

#include "tests/support/typed_bytes.h"
#include "tests/update/update_fixture.h"
#include "update/update_pool.h"

namespace {

constexpr const char* kFirstQuestion = "Have any teams been eliminated from playoffs? [Y/N] ";
constexpr const char* kNextQuestion =
    "Have any OTHER teams been eliminated from the playoffs? [Y/N]";

// A question as row 4 shows it from column 2 to the frame.
std::string Padded(std::string question) {
  // Columns 2 to 79 make 78 characters, so a text compared with a whole row is filled with blanks
  // to that width, and leftovers behind the question would show.
  question.resize(78, ' ');
  return question;
}

// No category is enabled, so the update asks nothing of any player: the keys of these
// tests go to the end message and the eliminations alone.
class EliminationsTest : public UpdateTest {
 protected:
  void SetUp() override {
    SetRules({});
    SetRoster({{"Ann Shared", 5}, {"Bo One", 12}, {"Cy Two", 13}, {"Di Three", 12}});
    // Goals 1, 2, 3 and 4 for players 1 to 4, so a count lost or given to another player shows.
    for (int number = 1; number <= 4; ++number) {
      PlayerNumber(number).stats[StatCategory::Goals] = static_cast<int16_t>(number);
    }
  }
  // Y, then the team's number typed into the chooser.
  void Eliminate(std::string_view team, int yes = 'Y') {
    // The answer is one key without Enter, while the number needs Enter: team 12 queues Y, 1, 2,
    // Enter.
    backend.AddKeys({yes});
    TypeValues({team});
  }
  // One letter for each player in roster order: with teams 5, 12, 13 and 12, taking out 12 gives
  // "A-A-".
  static std::string ActiveFlags() {
    std::string flags;
    for (int number = 1; number <= thePool.playerCount; ++number)
      flags += PlayerNumber(number).active ? 'A' : '-';
    return flags;
  }
  // Looks for the list's heading, which the chooser writes on row 8, in the screen of each key
  // taken, so it needs RecordScreens before the update.
  bool AnyScreenShowedTheTeams() const {
    for (const auto& taken : backend.ScreensAtKeys())
      if (RowText(taken.screen, 8, 12, 63).find("Hockey Teams") != std::string::npos) return true;
    return false;
  }
};

TEST_F(EliminationsTest, TheQuestionTheTeamListAndTheChosenTeamsPlayersMadeInactive) {
  backend.RecordScreens();
  backend.AddKeys({kEndOfPlayersKey});
  Eliminate("12");
  backend.AddKeys({kNoMoreTeams});
  UpdatePool();

  const ScreenBuffer& question = backend.ScreenAtKey('Y');
  EXPECT_EQ(RowText(question, 4, 2, 79), Padded(kFirstQuestion)) << "with its trailing blank";
  // The 1 is the first digit of 12, so this is the chooser as it waits with its field still empty.
  const ScreenBuffer& chooser = backend.ScreenAtKey('1');
  EXPECT_EQ(GlyphPicture(chooser, 1, 4, 70, 23), R"(
║Have any teams been eliminated from playoffs? [Y/N]                  
║                                                                     
║                         Which team was eliminated?                  
║                                                                     
║                               Hockey Teams                          
║           1. Toronto Maple Leafs      13. Buffalo Sabres            
║           2. Detroit Red Wings        14. Quebec Nordiques          
║           3. Chicago Blackhawks       15. Hartford Whalers          
║           4. Minnesota Stars          16. New York Islanders        
║           5. St. Louis Blues          17. New Jersey Devils         
║           6. Edmonton Oilers          18. Washington Capitals       
║           7. Calgary Flames           19. Pittsburgh Penguins       
║           8. Winnepeg Jets            20. New York Rangers          
║           9. Vancouver Canucks        21. Philadelphia Flyers       
║          10. Los Angeles Kings        22. Ottawa Senators           
║          11. Montreal Canadiens       23. San Jose Sharks           
║          12. Boston Bruins            24. Tampa Lightning           
║                                                                     
║          Which team ? [#] __                                        
║                                                                     
)");
  EXPECT_EQ(ForegroundPicture(chooser, 1, 4, 30, 6), R"(
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
)") << "the question and the line above the list light cyan";
  EXPECT_EQ(BackgroundPicture(chooser, 1, 4, 30, 6), R"(
111111111111111111111111111111
111111111111111111111111111111
111111111111111111111111111111
)");
  EXPECT_EQ(ActiveFlags(), "A-A-");
  for (int number = 1; number <= 4; ++number)
    EXPECT_EQ(PlayerNumber(number).stats[StatCategory::Goals], number) << "counts are kept";
  EXPECT_TRUE(poolChanged);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(EliminationsTest, TheOtherTeamsQuestionStandsAloneOnAClearedScreen) {
  backend.RecordScreens();
  backend.AddKeys({kEndOfPlayersKey});
  Eliminate("5");
  backend.AddKeys({kNoMoreTeams});
  UpdatePool();

  // The n answers the second question, so its screen is the one after the chooser has gone.
  const ScreenBuffer& next = backend.ScreenAtKey(kNoMoreTeams);
  EXPECT_EQ(RowText(next, 4, 2, 79), Padded(kNextQuestion));
  for (int row = 5; row <= 24; ++row) EXPECT_EQ(RowText(next, row, 2, 79), std::string(78, ' '));
  EXPECT_EQ(ForegroundOf(next.At(2, 4).attribute), 11);
  EXPECT_EQ(BackgroundOf(next.At(2, 4).attribute), 1);
  EXPECT_EQ(ActiveFlags(), "-AAA");
}

struct AnswerCase {
  const char* what;
  int key;
};

class OtherAnswers : public EliminationsTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(OtherAnswers, EndTheUpdateWithoutShowingTheTeams) {
  backend.RecordScreens();
  backend.AddKeys({kEndOfPlayersKey, GetParam().key});
  UpdatePool();
  // The key at the end message and the answer are all the update takes: any of these answers ends
  // it at once, even the digit 1, which is not taken for a team number.
  EXPECT_EQ(backend.KeysTaken(), 2u);
  EXPECT_FALSE(AnyScreenShowedTheTeams());
  EXPECT_EQ(ActiveFlags(), "AAAA");
  EXPECT_TRUE(poolChanged);
}

INSTANTIATE_TEST_SUITE_P(
    FirstQuestion, OtherAnswers,
    ::testing::Values(AnswerCase{"small n", 'n'}, AnswerCase{"capital N", 'N'},
                      AnswerCase{"Enter", kKeyEnter}, AnswerCase{"Esc", kKeyEsc},
                      AnswerCase{"a blank", kKeySpace}, AnswerCase{"another letter", 'z'},
                      AnswerCase{"a digit", '1'}, AnswerCase{"a function key", kKeyF1},
                      AnswerCase{"a mouse click", kMouseEnter}),
    NamedByWhat());

// A character of several bytes is one key: it takes the message off, and the question
// after it waits for an answer of its own.
TEST_F(EliminationsTest, AUtf8CharacterAtTheEndMessageIsOneKey) {
  backend.RecordScreens();
  // These are the two bytes of one UTF-8 character. Taken as two keys, the second would answer the
  // question, end the update and leave Y, 1, 2, Enter and n, five keys, in the queue.
  AddTypedBytes(backend, "\xc3\xa9");
  Eliminate("12");
  backend.AddKeys({kNoMoreTeams});
  UpdatePool();
  EXPECT_EQ(RowText(backend.ScreenAtKey('Y'), 4, 2, 79), Padded(kFirstQuestion));
  EXPECT_EQ(ActiveFlags(), "A-A-");
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

class OtherAnswersLater : public EliminationsTest,
                          public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(OtherAnswersLater, EndTheQuestionsAfterAnElimination) {
  backend.AddKeys({kEndOfPlayersKey});
  Eliminate("13");
  backend.AddKeys({GetParam().key});
  UpdatePool();
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(ActiveFlags(), "AA-A");
}

INSTANTIATE_TEST_SUITE_P(NextQuestion, OtherAnswersLater,
                         ::testing::Values(AnswerCase{"capital N", 'N'}, AnswerCase{"Esc", kKeyEsc},
                                           AnswerCase{"a mouse click", kMouseEnter}),
                         NamedByWhat());

struct YesCase {
  const char* what;
  int key;
};

class YesAnswers : public EliminationsTest, public ::testing::WithParamInterface<YesCase> {};

TEST_P(YesAnswers, GoOnToTheTeamsAtEitherQuestion) {
  backend.AddKeys({kEndOfPlayersKey});
  // The same key answers the first question and then the next one, so both must accept it; teams 5
  // and 13 take out players 1 and 3.
  Eliminate("5", GetParam().key);
  Eliminate("13", GetParam().key);
  backend.AddKeys({kNoMoreTeams});
  UpdatePool();
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(ActiveFlags(), "-A-A");
}

INSTANTIATE_TEST_SUITE_P(Answers, YesAnswers,
                         ::testing::Values(YesCase{"capital Y", 'Y'}, YesCase{"small y", 'y'}),
                         NamedByWhat());

TEST_F(EliminationsTest, ATeamWithoutPlayersAndATeamAlreadyOutChangeNothing) {
  PlayerNumber(3).active = false;
  backend.AddKeys({kEndOfPlayersKey});
  Eliminate("1");   // nobody plays for Toronto here
  Eliminate("13");  // already out
  Eliminate("24");
  backend.AddKeys({kNoMoreTeams});
  // Copied after player 3 was set inactive, so the comparison covers the whole pool and not just
  // the flags.
  const PoolState before = thePool;
  UpdatePool();
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_TRUE(thePool == before);
}

TEST_F(EliminationsTest, TheSameTeamTwiceInOneUpdateIsHarmless) {
  backend.AddKeys({kEndOfPlayersKey});
  Eliminate("12");
  Eliminate("12");
  backend.AddKeys({kNoMoreTeams});
  UpdatePool();
  EXPECT_EQ(ActiveFlags(), "A-A-");
}

TEST_F(EliminationsTest, ARefusedTeamNumberIsAskedAgainAndThenTaken) {
  backend.RecordScreens();
  backend.AddKeys({kEndOfPlayersKey});
  Eliminate("25");
  backend.AddKeys({'m'});  // takes the refusal off
  // The chooser asks again by itself, so no second Y is queued here as Eliminate would do.
  TypeValues({"12"});
  backend.AddKeys({kNoMoreTeams});
  UpdatePool();
  EXPECT_EQ(RowText(backend.ScreenAtKey('m'), 23, 12, 56),
            "Number must be between 1 and 24. Hit any key.");
  EXPECT_EQ(ActiveFlags(), "A-A-");
}

TEST_F(EliminationsTest, TheNextUpdateSkipsTheTeamsPlayersWhosePointsStillCount) {
  SetRules({{StatCategory::Goals, 1}});
  SetPeople({{1, 2}, {4, 4}});
  // One goal for each of the four players, on top of the 1 to 4 set before: the counts become 2,
  // 3, 4 and 5, and so do the points at weight 1.
  TypeValues({"1", "1", "1", "1"});
  backend.AddKeys({kEndOfPlayersKey});
  Eliminate("12");
  backend.AddKeys({kNoMoreTeams});
  UpdatePool();
  ASSERT_EQ(ActiveFlags(), "A-A-");

  // Recording starts with the second update, so the second Enter looked up below is Cy Two's and
  // not Bo One's.
  backend.RecordScreens();
  TypeValues({"3", "5"});
  EndWithoutEliminations();
  UpdatePool();
  EXPECT_EQ(backend.KeysLeft(), 0u) << "only the two active players were asked";
  EXPECT_EQ(GlyphPicture(backend.ScreenAtKey(kKeyEnter, 2), 2, 6, 40, 10), R"(
Hockey Player : Cy Two                 
Team          : Buffalo Sabres         
                                       
                                       
Enter Number of goals :  5_            
)") << "straight from Ann Shared to Cy Two, on the same rows";
  EXPECT_EQ(PlayerNumber(2).stats[StatCategory::Goals], 2 + 1);
  EXPECT_EQ(PlayerNumber(4).stats[StatCategory::Goals], 4 + 1);
  // One goal from the start, one from the first update and three from the second.
  EXPECT_EQ(PlayerNumber(1).points, 1 + 1 + 3);
  EXPECT_EQ(thePool.persons[1].points, 5 + 3) << "the eliminated player's points still count";
  EXPECT_EQ(PlayerNumber(2).points, 3) << "the points of the last update before the elimination";
  // Person 2 picked player 4 twice, and each pick counts the 5 points kept from the first update.
  EXPECT_EQ(thePool.persons[2].points, 5 + 5);
}

}  // namespace
