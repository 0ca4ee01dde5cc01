/*
 * Types answers into a simulated console and checks what AskPoolSize and AskScoringRules store in
 * thePool and draw on the panel. Keys are queued on the backend first, then the function under
 * test consumes them, and afterwards the checks look up the screen recorded at a particular key.
 * That lookup is why '!', '7' and a capital 'Y' are chosen to stand out in a queue. Several tests
 * also check that no key is left over, since a question too few would leave its answer behind.
 */
#include "setup/pool_rules.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "pool/pool_state.h"
#include "tests/setup/setup_test_support.h"
#include "tests/support/toolkit_fixture.h"
#include "ui/keys.h"

namespace {

constexpr const char* kRefusal = "Inappropriate Value.  Hit any key and enter again.";

// Gives each test an empty panel with a title in row 2, above the area the questions use, so that
// clearing the questions can be told from clearing the whole panel.
class PoolRulesTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ClearArea(1, 1, 80, 25, kPanelColours);
    WriteAt(30, 2, 4, 1, "Title stays");
    CursorOff();  // as the main menu leaves it
    // Recording has to be on before a question runs, because ScreenAtKey, ScreenAfter and
    // ScreenShowing search the screens kept while keys were read.
    backend.RecordScreens();
  }
};

TEST_F(PoolRulesTest, SizeQuestionsStandAtTheirPlacesAndThePanelIsClearedAfterThem) {
  backend.AddText("12\r7\r");
  backend.AddKeys({'!'});
  AskPoolSize();
  EXPECT_EQ(thePool.personCount, 12);
  EXPECT_EQ(thePool.picksPerPerson, 7);

  // The '7' is the first key of the second answer, so this screen shows the second question
  // waiting while the first answer still stands above it.
  const ScreenBuffer& second = backend.ScreenAtKey('7');
  EXPECT_EQ(GlyphPicture(second, 1, 5, 50, 8), R"(
  How many people are in the pool? : 12           
                                                  
                                                  
  How many players will each person choose? : __  
)");
  EXPECT_EQ(ForegroundPicture(second, 1, 5, 50, 8), R"(
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBEEBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBEEBB
)");
  // The prompt has 43 characters from column 3 and ends in column 45; one blank follows, and the
  // two-column entry field starts at 47.
  EXPECT_EQ(second.cursorColumn, 47);
  EXPECT_EQ(second.cursorRow, 8);

  const ScreenBuffer& done = backend.ScreenAtKey('!');
  EXPECT_TRUE(
      ShowsMessage(done, {24, 2, "Hit any key to continue.", {4, 1}}, kPanelBlank, kPanelBlank));
  // Picture and Row read the screen as it is now, after the call, while the checks above read a
  // kept one. Columns 2 to 79 and rows 3 to 24 make the blank area of 78 by 22; the title in row 2
  // lies just outside it.
  EXPECT_EQ(Picture(2, 3, 79, 24), BlankPicture(78, 22));
  EXPECT_EQ(Row(2, 30, 40), "Title stays");
}

struct SizeEntry {
  const char* what;
  bool people;  // the people question, or else the picks question
  std::vector<int> keys;
  // 0 is free to mark a refusal because it lies below the lowest accepted size.
  int accepted;  // 0: refused, and then 1 is typed
};

class SizeQuestions : public PoolRulesTest, public ::testing::WithParamInterface<SizeEntry> {};

TEST_P(SizeQuestions, TakeOnlyTheirRange) {
  const SizeEntry& entry = GetParam();
  // Queues the entry under test. After a refusal it adds the key that ends the message and a valid
  // 1, so that the question can finish. For ZeroPicksRefused the whole queue is 3, Enter, 0,
  // Enter, '!', 1, Enter and a space.
  const auto typeEntry = [&] {
    for (int key : entry.keys) backend.AddKeys({key});
    if (entry.accepted == 0) {
      backend.AddKeys({'!'});
      backend.AddText("1\r");
    }
  };
  // People are asked for before picks, so the entry under test goes ahead of the plain answer 3 or
  // behind it, depending on the question it is meant for.
  if (entry.people)
    typeEntry();
  else
    backend.AddText("3\r");
  if (!entry.people) typeEntry();
  if (entry.people) backend.AddText("3\r");
  backend.AddKeys({kKeySpace});
  AskPoolSize();

  const int expected = entry.accepted == 0 ? 1 : entry.accepted;
  EXPECT_EQ(entry.people ? thePool.personCount : thePool.picksPerPerson, expected);
  EXPECT_EQ(entry.people ? thePool.picksPerPerson : thePool.personCount, 3);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  if (entry.accepted != 0) {
    // ScreenShowing throws when no recorded screen holds the text, so the exception is the proof
    // that no refusal appeared.
    EXPECT_THROW(backend.ScreenShowing(kRefusal), std::logic_error) << "no message";
    return;
  }
  const ScreenBuffer& message = backend.ScreenAtKey('!');
  EXPECT_TRUE(ShowsMessage(message, {24, 2, kRefusal, {14, 4}}, kPanelBlank, kPanelBlank));
  const ScreenBuffer& askedAgain = ScreenAfter('!');
  const int row = entry.people ? 5 : 8;
  const std::string prompt = entry.people ? "How many people are in the pool? :"
                                          : "How many players will each person choose? :";
  // The people prompt has 34 characters, so the slice runs from column 3 to 39: the prompt, a
  // blank and the two underscores of an emptied field. The refused digits must be gone.
  EXPECT_EQ(RowText(askedAgain, row, 3, 3 + static_cast<int>(prompt.size()) + 2), prompt + " __");
  EXPECT_EQ(askedAgain.cursorColumn, entry.people ? 38 : 47);
  // The refusal is 50 characters long, hence columns 2 to 51.
  EXPECT_EQ(RowText(askedAgain, 24, 2, 51), std::string(50, ' ')) << "the message is taken off";
}

// The numbers lie on both sides of the limits, 1 to 30 people and 1 to 20 picks. Esc is refused
// even after a 5, which would be in range, so it does not hand over the digits typed so far.
INSTANTIATE_TEST_SUITE_P(
    AskPoolSize, SizeQuestions,
    ::testing::Values(SizeEntry{"ZeroPeopleRefused", true, {'0', '\r'}, 0},
                      SizeEntry{"ThirtyOnePeopleRefused", true, {'3', '1', '\r'}, 0},
                      SizeEntry{"OnePersonAccepted", true, {'1', '\r'}, 1},
                      SizeEntry{"ThirtyPeopleAccepted", true, {'3', '0', '\r'}, 30},
                      SizeEntry{"EmptyPeopleRefused", true, {'\r'}, 0},
                      SizeEntry{"LettersForPeopleRefused", true, {'x', 'y', '\r'}, 0},
                      SizeEntry{"EscForPeopleRefused", true, {'5', kKeyEsc}, 0},
                      SizeEntry{"ZeroPicksRefused", false, {'0', '\r'}, 0},
                      SizeEntry{"TwentyOnePicksRefused", false, {'2', '1', '\r'}, 0},
                      SizeEntry{"OnePickAccepted", false, {'1', '\r'}, 1},
                      SizeEntry{"TwentyPicksAccepted", false, {'2', '0', '\r'}, 20},
                      SizeEntry{"EmptyPicksRefused", false, {'\r'}, 0},
                      SizeEntry{"LettersForPicksRefused", false, {'a', '\r'}, 0},
                      SizeEntry{"EscForPicksRefused", false, {kKeyEsc}, 0}),
    NamedByWhat());

// Expected texts and columns for one category. The yes-or-no question stands in row 7 and the
// value prompt in row 10, both from column 2.
struct ScoringRow {
  const char* what;
  StatCategory category;
  const char* question;
  // Stored for each row because the gap after the question varies: the 43 characters for GOALS end
  // in column 44 with the cursor at 46, the 45 for ASSISTS end in column 46 with the cursor at 49.
  int answerColumn;
  const char* valuePrompt;
  // First column of the value field. The gap before it varies too: the GOAL prompt ends in column
  // 37 with its field at 39, the ASSIST prompt ends in column 40 with its field at 41.
  int valueColumn;
};

// In the order they are asked.
const ScoringRow kScoringRows[] = {
    {"Goals", StatCategory::Goals, "Will you be giving points for GOALS? [Y/N] ", 46,
     "How much is a GOAL worth? (0 - 10) :", 39},
    {"Assists", StatCategory::Assists, "Will you be giving points for ASSISTS? [Y/N] ", 49,
     "How much is an ASSIST worth? (0 - 10) :", 41},
    {"Unassisted", StatCategory::Unassisted,
     "Will you be giving points for UNASSISTED GOALS? [Y/N] ", 58,
     "How much is an UNASSISTED GOAL worth? (0 - 10) :", 52},
    {"ShortHanded", StatCategory::ShortHanded,
     "Will you be giving points for SHORT-HANDED GOALS? [Y/N] ", 60,
     "How much is a SHORT-HANDED GOAL worth? (0 - 10) :", 53},
    {"PowerPlay", StatCategory::PowerPlay, "Will you be giving points for POWER PLAY GOALS? [Y/N] ",
     58, "How much is a POWER PLAY GOAL worth? (0 - 10) :", 51},
    {"Overtime", StatCategory::Overtime, "Will you be giving points for OVERTIME GOALS? [Y/N] ", 55,
     "How much is an OVERTIME GOAL worth? (0 - 10) :", 51},
    {"Shutouts", StatCategory::Shutouts,
     "Will you be giving points for SHUTOUTS by goalies? [Y/N] ", 61,
     "How much is a SHUTOUT worth? (0 - 10) :", 43},
};

class ScoringQuestions : public PoolRulesTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScoringQuestions, AreAskedInDisplayOrderAtTheirPlaces) {
  const int asked = GetParam();  // 1 to 7
  const ScoringRow& row = kScoringRows[asked - 1];
  // Every category yes; the one under test is answered with the key 'Y' alone.
  for (int i = 1; i <= kCategoryCount; ++i)
    backend.AddText(std::string(i == asked ? "Y" : "y") + std::to_string(i + 2) + "\r");
  backend.AddKeys({'!'});
  AskScoringRules();

  EXPECT_TRUE(thePool.rules.enabled[row.category]);
  // Category i is typed with weight i + 2, so the seven weights are 3 to 9, and a value stored
  // under the wrong category shows up as a wrong number.
  EXPECT_EQ(thePool.rules.weight[row.category], asked + 2);
  const ScreenBuffer& question = backend.ScreenAtKey('Y');
  const std::string text = row.question;
  EXPECT_EQ(RowText(question, 7, 1, 1 + static_cast<int>(text.size()) + 1), " " + text + " ");
  // Colour 11 is the B of the picture strings, which write colours as hexadecimal digits; the 14
  // of the entry field is their E.
  EXPECT_EQ(ForegroundOf(question.At(2, 7).attribute), 11);
  EXPECT_EQ(question.cursorColumn, row.answerColumn);
  EXPECT_EQ(question.cursorRow, 7);
  EXPECT_EQ(question.cursorShape, CursorShape::Hidden) << "the cursor stays as the menu left it";
  EXPECT_EQ(RowText(question, 4, 2, 30), "Set Points To Be Used In Pool");
  EXPECT_EQ(RowText(question, 5, 2, 31), "----------------------------- ");
  EXPECT_EQ(ForegroundPicture(question, 2, 4, 3, 5), "\n22\n22\n");
  EXPECT_EQ(RowText(question, 10, 2, 79), std::string(78, ' ')) << "the last value is wiped";

  const ScreenBuffer& value = ScreenAfter('Y');
  const std::string prompt = row.valuePrompt;
  // The expected blanks fill the columns between the prompt's end and the field: for GOAL that is
  // 39 - 2 - 36 = 1.
  EXPECT_EQ(RowText(value, 10, 2, row.valueColumn + 1),
            prompt + std::string(row.valueColumn - 2 - prompt.size(), ' ') + "__");
  EXPECT_EQ(ForegroundOf(value.At(2, 10).attribute), 11);
  EXPECT_EQ(ForegroundOf(value.At(row.valueColumn, 10).attribute), 14);
  EXPECT_EQ(value.cursorColumn, row.valueColumn);
  EXPECT_EQ(value.cursorRow, 10);
}

// Range leaves out its end value, hence the + 1.
INSTANTIATE_TEST_SUITE_P(AskScoringRules, ScoringQuestions, ::testing::Range(1, kCategoryCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return kScoringRows[info.param - 1].what;
                         });

struct Answer {
  const char* what;
  // Queued through AddKeys rather than AddText, since function keys and a mouse button are among
  // the cases.
  int key;
  bool yes;
};

class YesNoAnswers : public PoolRulesTest, public ::testing::WithParamInterface<Answer> {};

// Goals is asked first, so the key under test answers it. If a no still led to the value prompt,
// that prompt would swallow some of the six n keys meant for the other categories.
TEST_P(YesNoAnswers, OnlyYEnablesAndAnyOtherKeyStoresWeightZeroWithoutAsking) {
  thePool.rules.weight[StatCategory::Goals] = 9;  // left from before: must be replaced
  backend.AddKeys({GetParam().key});
  if (GetParam().yes) backend.AddText("7\r");
  backend.AddText("nnnnnn");
  backend.AddKeys({'!'});
  AskScoringRules();
  EXPECT_EQ(thePool.rules.enabled[StatCategory::Goals], GetParam().yes);
  EXPECT_EQ(thePool.rules.weight[StatCategory::Goals], GetParam().yes ? 7 : 0);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  if (!GetParam().yes) {
    EXPECT_THROW(backend.ScreenShowing("How much is a GOAL worth?"), std::logic_error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AskScoringRules, YesNoAnswers,
    ::testing::Values(Answer{"CapitalY", 'Y', true}, Answer{"SmallY", 'y', true},
                      Answer{"CapitalN", 'N', false}, Answer{"SmallN", 'n', false},
                      Answer{"Enter", kKeyEnter, false}, Answer{"Esc", kKeyEsc, false},
                      Answer{"Blank", kKeySpace, false}, Answer{"OtherLetter", 'j', false},
                      Answer{"FunctionKey", kKeyF1, false},
                      Answer{"MouseButton", kMouseEnter, false}),
    NamedByWhat());

// Setup switches the cursor on only for the people entry: the size questions, the
// rules and their refusals keep it hidden, as the main menu left it.
TEST_F(PoolRulesTest, TheCursorStaysHiddenThroughTheSizeQuestionsAndTheRules) {
  backend.AddText("0\r");  // refused
  backend.AddKeys({'!'});
  backend.AddText("2\r3\r");
  backend.AddKeys({'!'});
  // 11 is just above the limit of 10. A refused value repeats the value prompt alone: the 5
  // follows the '!' without a second y.
  backend.AddText("y11\r");  // refused
  backend.AddKeys({'!'});
  backend.AddText("5\rnnnnnn");
  backend.AddKeys({'!'});
  AskPoolSize();
  AskScoringRules();
  EXPECT_EQ(backend.KeysLeft(), 0u);
  // One screen is kept per key: 3 for the refused 0 with its '!', 5 for the sizes and their
  // closing key, 5 for the refused 11, and 9 for the rest. Asserting the count also keeps the loop
  // from passing on an empty list.
  ASSERT_EQ(backend.ScreensAtKeys().size(), 22u);
  for (const auto& taken : backend.ScreensAtKeys())
    EXPECT_EQ(taken.screen.cursorShape, CursorShape::Hidden) << "at key " << taken.key;
}

TEST_F(PoolRulesTest, AnEmptyValueGivesAnEnabledCategoryWorthNothing) {
  // Goals gets a no, Assists a yes followed by a bare Enter, and the other five a no. The empty
  // entry counts as 0, which lies within 0 to 10, whereas the size questions, which start at 1,
  // refuse it.
  backend.AddText("nY\rnnnnn");
  backend.AddKeys({'!'});
  AskScoringRules();
  EXPECT_TRUE(thePool.rules.enabled[StatCategory::Assists]);
  EXPECT_EQ(thePool.rules.weight[StatCategory::Assists], 0);
  EXPECT_THROW(backend.ScreenShowing(kRefusal), std::logic_error) << "no message";
}

TEST_F(PoolRulesTest, AllAnsweredNoLeavesTheLastQuestionBehindTheClosingMessage) {
  // With old weights in place, the comparison with a fresh ScoringRules also proves that a no
  // overwrites the weight and does not merely switch the category off.
  for (StatCategory category : kStorageOrder) thePool.rules.weight[category] = 5;
  backend.AddText("nnnnnnn");
  backend.AddKeys({'!'});
  AskScoringRules();
  EXPECT_TRUE(thePool.rules == ScoringRules{});
  const ScreenBuffer& closing = backend.ScreenAtKey('!');
  EXPECT_EQ(GlyphPicture(closing, 1, 7, 60, 7),
            "\n Will you be giving points for SHUTOUTS by goalies? [Y/N]   \n");
  EXPECT_TRUE(ShowsMessage(closing, {24, 2, "Press any key to continue.", {4, 1}}, kPanelBlank,
                           kPanelBlank));
  EXPECT_EQ(Row(24, 2, 27), std::string(26, ' ')) << "the message is taken off";
}

}  // namespace
