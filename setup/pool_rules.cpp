/*
 * Runs two tables of questions and stores the answers directly in thePool. AskPoolSize fills the
 * two counts that the later steps of setup loop over, so it has to come before them.
 * AskScoringRules then goes through the categories, giving each an enabled flag and a weight.
 */
#include "setup/pool_rules.h"

#include <array>
#include <string_view>

#include "dialogs/prompt.h"
#include "dialogs/small_number.h"
#include "dialogs/yes_no.h"
#include "pool/pool_state.h"
#include "setup/setup_screen.h"
#include "ui/screen.h"

namespace {

constexpr Colours kContinueColours{4, 1};  // red on blue

// One number to ask for. The field column leaves a blank after the prompt: the first prompt has 34
// characters from column 3, so it ends at 36 and the field starts at 38.
struct SizeQuestion {
  std::string_view prompt;
  int row;
  int fieldColumn;
  int highest;
  // The member of the pool that receives the number, which lets one loop serve both counts.
  int16_t PoolState::*answer;
};

constexpr std::array<SizeQuestion, 2> kSizeQuestions = {{
    {"How many people are in the pool? :", 5, 38, kMaxPersons, &PoolState::personCount},
    {"How many players will each person choose? :", 8, 47, kMaxPicks, &PoolState::picksPerPerson},
}};

// The columns are given by hand because the gap after the text varies: the GOALS question ends at
// column 44 and waits at 46, the ASSISTS one ends at 46 and waits at 49.
struct ScoringQuestion {
  StatCategory category;
  std::string_view question;
  int answerColumn;  // where the cursor waits for the key, as each question has it
  std::string_view valuePrompt;
  int valueColumn;
};

constexpr std::array<ScoringQuestion, kCategoryCount> kScoringQuestions = {{
    {StatCategory::Goals, "Will you be giving points for GOALS? [Y/N] ", 46,
     "How much is a GOAL worth? (0 - 10) :", 39},
    {StatCategory::Assists, "Will you be giving points for ASSISTS? [Y/N] ", 49,
     "How much is an ASSIST worth? (0 - 10) :", 41},
    {StatCategory::Unassisted, "Will you be giving points for UNASSISTED GOALS? [Y/N] ", 58,
     "How much is an UNASSISTED GOAL worth? (0 - 10) :", 52},
    {StatCategory::ShortHanded, "Will you be giving points for SHORT-HANDED GOALS? [Y/N] ", 60,
     "How much is a SHORT-HANDED GOAL worth? (0 - 10) :", 53},
    {StatCategory::PowerPlay, "Will you be giving points for POWER PLAY GOALS? [Y/N] ", 58,
     "How much is a POWER PLAY GOAL worth? (0 - 10) :", 51},
    {StatCategory::Overtime, "Will you be giving points for OVERTIME GOALS? [Y/N] ", 55,
     "How much is an OVERTIME GOAL worth? (0 - 10) :", 51},
    {StatCategory::Shutouts, "Will you be giving points for SHUTOUTS by goalies? [Y/N] ", 61,
     "How much is a SHUTOUT worth? (0 - 10) :", 43},
}};

// Compares the table with kDisplayOrder at compile time, so exchanging two rows in only one of
// them stops the build.
constexpr bool AskedInDisplayOrder() {
  for (int i = 0; i < kCategoryCount; ++i)
    if (kScoringQuestions[i].category != kDisplayOrder[i]) return false;
  return true;
}
static_assert(AskedInDisplayOrder());

// Both rows lie within the part cleared between categories, which starts at row 7; the heading on
// rows 4 and 5 therefore stays up.
constexpr int kQuestionRow = 7;
constexpr int kValueRow = 10;

bool AnsweredYes(const ScoringQuestion& question) {
  WriteAt(kSetupTextColumn, kQuestionRow, kPanelColours, question.question);
  PlaceConsoleCursor(question.answerColumn, kQuestionRow);
  return ReadYesNo();
}

}  // namespace

void AskPoolSize() {
  // The lower bound of 1 keeps either count from being zero.
  for (const SizeQuestion& question : kSizeQuestions)
    thePool.*question.answer = AskNumberUntilAccepted(
        Prompt{3, question.row, kPanelColours, question.prompt},
        EntryField{question.fieldColumn, question.row, 2, kPanelEntryColours}, kInappropriateValue,
        1, question.highest);
  ShowMessageAndWait(kMessageColumn, kPanelMessageRow, kContinueColours,
                     "Hit any key to continue.");
  ClearPanelInside(3);
}

void AskScoringRules() {
  WriteAt(kSetupTextColumn, 4, kSetupHeadingColours, "Set Points To Be Used In Pool");
  WriteAt(kSetupTextColumn, 5, kSetupHeadingColours, "-----------------------------");
  ScoringRules& rules = thePool.rules;
  for (const ScoringQuestion& question : kScoringQuestions) {
    rules.enabled[question.category] = AnsweredYes(question);
    // Set before the answer is looked at, so a category answered no cannot keep a weight from a
    // pool that was in memory earlier.
    rules.weight[question.category] = 0;
    if (rules.enabled[question.category]) {
      WriteAt(kSetupTextColumn, kValueRow, kPanelColours, question.valuePrompt);
      rules.weight[question.category] = ReadSmallNumber(question.valueColumn, kValueRow);
    }
    // The last question and its answer stay on the screen behind the closing message.
    if (question.category != kScoringQuestions.back().category) ClearPanelInside(7);
  }
  ShowMessageAndWait(kMessageColumn, kPanelMessageRow, kContinueColours,
                     "Press any key to continue.");
}
