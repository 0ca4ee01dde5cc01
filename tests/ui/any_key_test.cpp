// Keys that have no code of their own, typed as the terminal sends them: one key each
// where any key will do (a message, the pause of the start-up and exit screens), and
// nothing at all to a menu or an entry field.

#include <string>

#include "tests/support/toolkit_fixture.h"
#include "tests/support/typed_bytes.h"

namespace {

constexpr int kNextKey = '!';

class KeysWithoutAUse : public ToolkitTest, public ::testing::WithParamInterface<TypedKey> {
 protected:
  void TypeTheKey() { AddTypedBytes(backend, GetParam().bytes); }
};

TEST_P(KeysWithoutAUse, AreOneKeyEach) { EXPECT_EQ(KeysOfBytes(GetParam().bytes).size(), 1u); }

TEST_P(KeysWithoutAUse, EndAMessage) {
  FillArea(1, 1, 80, 25, 15, 1, 177);
  const ScreenBuffer before = TheScreen();
  TypeTheKey();
  backend.AddKeys({kNextKey});
  ShowMessageAndWait(2, 25, 14, 4, "Hit any key to continue.");
  EXPECT_EQ(backend.KeysLeft(), 1u);
  EXPECT_TRUE(TheScreen() == before) << "the message is taken off";
}

TEST_P(KeysWithoutAUse, EndThePauseOfTheStartupAndExitScreens) {
  backend.AddIdle(1200);
  TypeTheKey();
  backend.AddKeys({kNextKey});
  PauseOrKey(30000);
  EXPECT_EQ(backend.NowMs(), 1200);
  EXPECT_EQ(backend.KeysLeft(), 1u);
}

TEST_P(KeysWithoutAUse, AreIgnoredByAnEntryField) {
  backend.AddText("ab");
  TypeTheKey();
  backend.AddText("c\r");
  std::string text;
  bool escaped = true;
  ReadField(10, 5, 8, 14, 1, text, escaped);
  EXPECT_EQ(text, "abc");
  EXPECT_FALSE(escaped);
}

TEST_P(KeysWithoutAUse, AreIgnoredByAMenu) {
  MenuRecord menu;
  menu.itemCount = 3;
  menu.items[1] = "One";
  menu.items[2] = "Two";
  menu.items[3] = "Three";
  TypeTheKey();
  backend.AddKeys({kKeyEnter});
  const MenuResult result = RunMenu(menu, RemoveAfter::Yes, 2);
  EXPECT_EQ(result.choice, 2);
  EXPECT_FALSE(result.escaped);
}

INSTANTIATE_TEST_SUITE_P(AnyKey, KeysWithoutAUse, ::testing::ValuesIn(kKeysWithoutAUse),
                         NamedByWhat());

}  // namespace
