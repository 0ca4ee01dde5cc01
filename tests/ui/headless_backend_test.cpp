/*
 * Checks the scripted backend itself: how it counts keys taken and left, records screens and finds
 * them again, and drops typed keys. Menus serve as the program that takes the keys. Recording is
 * off until RecordScreens is called, which therefore comes before the run.
 */
#include "ui/headless_backend.h"

#include "tests/support/toolkit_fixture.h"

namespace {

class HeadlessBackendTest : public ToolkitTest {
 protected:
  static MenuRecord ThreeItems() {
    MenuRecord menu;
    // Items count from 1, so itemCount is also the index of the last one.
    menu.items[1] = "One";
    menu.items[2] = "Two";
    menu.items[3] = "Three";
    menu.itemCount = 3;
    menu.boxStyle = BoxStyle::Double;
    return menu;
  }
};

TEST_F(HeadlessBackendTest, TenThousandKeysWithoutRecordingKeepNoScreen) {
  for (int i = 0; i < 10000; ++i) backend.AddKeys({kKeyDown});
  backend.AddKeys({kKeyEnter});
  // Down wraps from the last item to the first, so 10000 presses from item 1 move on by 10000 % 3
  // = 1, to item 2.
  EXPECT_EQ(RunMenu(ThreeItems(), RemoveAfter::Yes, 1).choice, 10000 % 3 + 1);
  EXPECT_EQ(backend.KeysTaken(), 10001u);
  EXPECT_TRUE(backend.ScreensAtKeys().empty());
  EXPECT_TRUE(backend.PresentedFrames().empty());
}

TEST_F(HeadlessBackendTest, ARecordedScreenIsFoundByItsKeyOrItsText) {
  backend.AddKeys({kKeyDown, kKeyDown, kKeyEnter});
  backend.RecordScreens();
  RunMenu(ThreeItems(), RemoveAfter::Yes, 1);
  EXPECT_EQ(backend.ScreensAtKeys().size(), 3u);
  const ScreenBuffer& second = backend.ScreenAtKey(kKeyDown, 2);
  EXPECT_EQ(second, backend.ScreensAtKeys()[1].screen);
  // The addresses are compared to show that the first recorded screen with the text is the one
  // returned.
  EXPECT_EQ(&backend.ScreenShowing("Three"), &backend.ScreensAtKeys()[0].screen);
  EXPECT_THROW(backend.ScreenAtKey(kKeyDown, 3), std::logic_error);
  EXPECT_THROW(backend.ScreenShowing("Four"), std::logic_error);
}

// What a script types before an idle step is typed before the program looks again.
TEST_F(HeadlessBackendTest, DroppingTypedKeysTakesTheScriptUpToItsNextIdleStep) {
  backend.AddKeys({'a', kKeyEnter, kKeyEsc});
  backend.AddIdle(5);
  backend.AddKeys({'x', 'y'});
  backend.DropTypedKeys();
  EXPECT_EQ(backend.KeysLeft(), 2u);
  EXPECT_EQ(backend.WaitForKey(-1), 'x');
  backend.DropTypedKeys();
  EXPECT_EQ(backend.KeysLeft(), 0u);
  EXPECT_EQ(backend.NowMs(), 5);
}

}  // namespace
