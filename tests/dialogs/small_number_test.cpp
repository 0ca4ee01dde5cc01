/*
 * Checks a dialog that reads a number from 0 to 10 in a two-cell field. All keys are queued before
 * the call, so the dialog runs straight through, and what it showed meanwhile is looked up
 * afterwards among the recorded screens by the key taken at each. An entry outside the range, or
 * one ended with Esc, must bring a message on row 24 and then the same field again.
 */
#include "dialogs/small_number.h"

#include <string>
#include <vector>

#include "tests/support/toolkit_fixture.h"

namespace {

// Fifty characters, the double blank included, so it fills columns 2 to 51 of row 24, the span the
// test reads for blanks.
constexpr const char* kRefusal = "Inappropriate Value.  Hit any key and enter again.";

class ReadSmallNumberTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ClearArea(1, 1, 80, 25, 11, 1);
    backend.RecordScreens();
  }
};

struct NumberEntry {
  const char* what;
  std::vector<int> keys;  // typed, Enter or Esc included
  int value;              // what is returned
  bool refused;           // the message is shown once, then 10 is typed
};

class SmallNumbers : public ReadSmallNumberTest,
                     public ::testing::WithParamInterface<NumberEntry> {};

TEST_P(SmallNumbers, AreAcceptedOrAskedAgainAtTheSameField) {
  const NumberEntry& entry = GetParam();
  for (int key : entry.keys) backend.AddKeys({key});
  if (entry.refused) {
    backend.AddKeys({'!'});
    backend.AddText("10\r");
  }
  EXPECT_EQ(ReadSmallNumber(51, 10), entry.refused ? 10 : entry.value);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  if (!entry.refused) {
    // Looks at the screen of each key taken, since a message put up and removed again would be
    // missing from the last one.
    for (const auto& taken : backend.ScreensAtKeys())
      EXPECT_EQ(RowText(taken.screen, 24, 2, 51), std::string(50, ' ')) << "no message";
    return;
  }
  const ScreenBuffer& message = backend.ScreenAtKey('!');
  EXPECT_TRUE(ShowsMessage(message, {24, 2, kRefusal, {14, 4}}, kPanelBlank, kPanelBlank));
  const ScreenBuffer& askedAgain = ScreenAfter('!');
  EXPECT_EQ(RowText(askedAgain, 10, 50, 53), " __ ");
  EXPECT_EQ(ForegroundOf(askedAgain.At(51, 10).attribute), 14);
  EXPECT_EQ(BackgroundOf(askedAgain.At(52, 10).attribute), 1);
  EXPECT_EQ(askedAgain.cursorColumn, 51);
  EXPECT_EQ(askedAgain.cursorRow, 10);
  EXPECT_EQ(RowText(askedAgain, 24, 2, 51), std::string(50, ' ')) << "the message is taken off";
}

// Both ends are pinned: 10 passes and 11 does not, 0 passes and -1 does not. The 5 before Esc is
// in range, so that row shows Esc itself being refused.
INSTANTIATE_TEST_SUITE_P(
    ReadSmallNumber, SmallNumbers,
    ::testing::Values(NumberEntry{"Ten", {'1', '0', '\r'}, 10, false},
                      NumberEntry{"Zero", {'0', '\r'}, 0, false},
                      NumberEntry{"EmptyGivesZero", {'\r'}, 0, false},
                      NumberEntry{"LettersGiveZero", {'a', 'b', '\r'}, 0, false},
                      NumberEntry{"ElevenRefused", {'1', '1', '\r'}, 0, true},
                      NumberEntry{"MinusOneRefused", {'-', '1', '\r'}, 0, true},
                      NumberEntry{"EscRefused", {'5', 27}, 0, true}),
    NamedByWhat());

}  // namespace
