#include "dialogs/yes_no.h"

#include <string_view>

#include "tests/support/toolkit_fixture.h"
#include "tests/support/typed_bytes.h"

namespace {

// A sentinel after the answer: it shows that the answer took the keys up to it and no more.
constexpr int kAfterTheAnswer = '!';

class YesNoTest : public ToolkitTest {
 protected:
  void SetUp() override {
    WriteAt(2, 7, 11, 1, "Will you be giving points for GOALS? [Y/N] ");
    PlaceConsoleCursor(46, 7);
  }
  // Types the bytes, reads the answer, and checks that the screen is as it was.
  bool AnswerTo(std::string_view bytes) {
    AddTypedBytes(backend, bytes);
    backend.AddKeys({kAfterTheAnswer});
    const ScreenBuffer before = TheScreen();
    const bool yes = ReadYesNo();
    EXPECT_TRUE(TheScreen() == before) << "the answer is not echoed";
    EXPECT_EQ(backend.KeysLeft(), 1u) << "one key answers";
    return yes;
  }
};

struct AnswerCase {
  const char* what;
  std::string_view bytes;  // as the terminal sends them
  bool yes;
};

class Answers : public YesNoTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, OnlyYAndSmallYAreYes) { EXPECT_EQ(AnswerTo(GetParam().bytes), GetParam().yes); }

INSTANTIATE_TEST_SUITE_P(
    ReadYesNo, Answers,
    ::testing::Values(
        AnswerCase{"capital Y", "Y", true}, AnswerCase{"small y", "y", true},
        AnswerCase{"capital N", "N", false}, AnswerCase{"small n", "n", false},
        AnswerCase{"Enter", "\r", false}, AnswerCase{"Esc", "\033", false},
        AnswerCase{"a blank", " ", false}, AnswerCase{"another letter", "j", false},
        AnswerCase{"a digit", "1", false}, AnswerCase{"F1", "\033OP", false},
        AnswerCase{"Up", "\033[A", false}, AnswerCase{"the left button", "\033[<0;10;5M", false},
        AnswerCase{"the right button", "\033[<2;10;5M", false},
        // The first report only tells where the pointer is; the next ones move it.
        AnswerCase{"the pointer moved, then y", "\033[<35;10;5M\033[<35;14;9M\033[<35;3;1My", true},
        AnswerCase{"the pointer moved, then n", "\033[<35;10;5M\033[<35;11;5Mn", false},
        AnswerCase{"the pointer moved, then the left button",
                   "\033[<35;10;5M\033[<35;10;6M"
                   "\033[<0;10;6M",
                   false},
        AnswerCase{"a drag with the button held, then Y", "\033[<35;10;5M\033[<32;12;5MY", true}),
    NamedByWhat());

class KeysWithoutAUse : public YesNoTest, public ::testing::WithParamInterface<TypedKey> {};

TEST_P(KeysWithoutAUse, AnswerNo) { EXPECT_FALSE(AnswerTo(GetParam().bytes)); }

INSTANTIATE_TEST_SUITE_P(ReadYesNo, KeysWithoutAUse, ::testing::ValuesIn(kKeysWithoutAUse),
                         NamedByWhat());

}  // namespace
