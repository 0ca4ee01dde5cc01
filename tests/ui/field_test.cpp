/*
 * Drives ReadField with scripted keys on the in-memory screen and checks the text it returns, its
 * escaped flag and what it shows on the way. The keys are queued before the call, which reads them
 * until Enter or Esc ends the field. One table covers the editing keys and another the cursor's
 * shape in each mode; single tests cover the end of a full field, Esc and a text given on entry.
 */
#include <vector>

#include "tests/support/toolkit_fixture.h"

namespace {

class FieldTest : public ToolkitTest {};

struct EditCase {
  const char* what;
  int width;
  std::vector<int> keys;
  std::string expected;
};

class FieldEditing : public FieldTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(FieldEditing, EditsTheText) {
  const EditCase& edit = GetParam();
  for (int key : edit.keys) backend.AddKeys({key});
  backend.AddKeys({kKeyEnter});
  std::string text;
  // Starts as true so that the check below proves ReadField clears it.
  bool escaped = true;
  ReadField(10, 5, edit.width, 11, 4, text, escaped);
  EXPECT_EQ(text, edit.expected) << edit.what;
  EXPECT_FALSE(escaped) << edit.what;
  // A key left over would mean that the field ended before the final Enter.
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

// Key scripts read as text and extended keys joined with +.
std::vector<int> K(std::string_view text) { return {text.begin(), text.end()}; }
std::vector<int> K(int key) { return {key}; }
// Appends to its own copy of the left side, so a chain of + plays its keys from left to right. It
// must be declared before the cases below, as the operands are standard vectors and their own
// namespace doesn't hold it.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The cursor may stand one place after the last character. At width 3, typing abc leaves it after
// the c: a further character is dropped, Backspace erases the c, and Left followed by X replaces
// the c, giving abX.
INSTANTIATE_TEST_SUITE_P(
    Keys, FieldEditing,
    ::testing::Values(
        EditCase{"typing", 5, K("abc"), "abc"},
        EditCase{"a full field keeps the first characters typed", 3, K("abcdef"), "abc"},
        EditCase{"Backspace after filling the field erases the last", 2, K("12") + K(kKeyBackspace),
                 "1"},
        EditCase{"a full field takes a character again once one is erased", 3,
                 K("abc") + K(kKeyBackspace) + K("de"), "abd"},
        EditCase{"End in a full field goes after it", 3,
                 K("abc") + K(kKeyHome) + K(kKeyEnd) + K(kKeyBackspace), "ab"},
        EditCase{"Right in a full field goes after it and no further", 3,
                 K("abc") + K(kKeyHome) + K(kKeyRight) + K(kKeyRight) + K(kKeyRight) +
                     K(kKeyRight) + K(kKeyBackspace),
                 "ab"},
        EditCase{"Left from after a full field overwrites the last", 3,
                 K("abc") + K(kKeyLeft) + K("X"), "abX"},
        EditCase{"Del after a full field does nothing", 3, K("abc") + K(kKeyDel), "abc"},
        EditCase{"inserting the last character goes after the field", 3,
                 K(kKeyIns) + K("abc") + K(kKeyBackspace), "ab"},
        EditCase{"insert stops at the width limit", 3, K(kKeyIns) + K("abcdef"), "abc"},
        EditCase{"starts in overwrite", 5, K("abc") + K(kKeyHome) + K("X"), "Xbc"},
        EditCase{"Ins switches to insert", 5, K("abc") + K(kKeyHome) + K(kKeyIns) + K("X"), "Xabc"},
        EditCase{"Ins twice is overwrite again", 5,
                 K("abc") + K(kKeyHome) + K(kKeyIns) + K(kKeyIns) + K("X"), "Xbc"},
        EditCase{"Backspace", 5, K("abc") + K(kKeyBackspace), "ab"},
        EditCase{"Backspace after Left", 5, K("abc") + K(kKeyLeft) + K(kKeyBackspace), "ac"},
        EditCase{"Backspace at the start does nothing", 5, K("ab") + K(kKeyHome) + K(kKeyBackspace),
                 "ab"},
        EditCase{"Del", 5, K("abc") + K(kKeyHome) + K(kKeyDel), "bc"},
        EditCase{"Del at the end does nothing", 5, K("abc") + K(kKeyDel), "abc"},
        EditCase{"Right then insert", 5,
                 K("abc") + K(kKeyHome) + K(kKeyRight) + K(kKeyIns) + K("X"), "aXbc"},
        EditCase{"End", 5, K("ab") + K(kKeyHome) + K(kKeyEnd) + K("c"), "abc"},
        EditCase{"Left stops at the start", 5,
                 K("ab") + K(kKeyLeft) + K(kKeyLeft) + K(kKeyLeft) + K("X"), "Xb"},
        EditCase{"Right stops after the text", 5, K("a") + K(kKeyRight) + K(kKeyRight) + K("b"),
                 "ab"},
        EditCase{"only printable characters", 5,
                 K("a") + K(9) + K(kKeyUp) + K(kMouseEnter) + K(kMouseDown) + K(127) + K(200) +
                     K(255) + K("~ "),
                 "a~ "},
        EditCase{"width 2 holds two", 2, K("245"), "24"}),
    NamedByWhat());

// The shape the caller left decides what editing shows: a hidden cursor stays hidden, and a
// visible one becomes an underline in overwrite mode and a block in insert mode.
struct CursorCase {
  const char* what;
  CursorShape before;       // as the caller left it
  CursorShape overwriting;  // while the field is in overwrite mode
  CursorShape inserting;
};

class FieldCursor : public FieldTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(FieldCursor, ShowsThePaddingWhileEditingAndTheTextAfter) {
  const CursorCase& cursor = GetParam();
  // Fills columns 1 to 20 so that the x on either side of the field, at 9 and 14, shows whether it
  // draws outside its columns 10 to 13.
  WriteAt(1, 5, 7, 0, std::string(20, 'x'));
  // A cursor position away from the field, so that the last checks can tell whether it was put
  // back.
  TheScreen().cursorColumn = 3;
  TheScreen().cursorRow = 20;
  TheScreen().cursorShape = cursor.before;
  backend.AddKeys({'a', 'b', kKeyIns, kKeyEnter});
  // Has to come before ReadField, because the checks below look up the screen recorded at each
  // key.
  backend.RecordScreens();
  std::string text;
  bool escaped = false;
  ReadField(10, 5, 4, 11, 4, text, escaped);

  // A recorded screen is the one the key found, before it took effect. At 'a' the field is
  // therefore still all padding.
  const ScreenBuffer& empty = backend.ScreenAtKey('a');
  EXPECT_EQ(RowText(empty, 5, 9, 14), "x____x");
  EXPECT_EQ(empty.cursorColumn, 10);
  EXPECT_EQ(empty.cursorRow, 5);
  EXPECT_EQ(empty.cursorShape, cursor.overwriting);
  const ScreenBuffer& typed = backend.ScreenAtKey(kKeyIns);
  EXPECT_EQ(RowText(typed, 5, 10, 13), "ab__");
  EXPECT_EQ(typed.cursorColumn, 12);
  EXPECT_EQ(typed.cursorShape, cursor.overwriting);
  // The effect of Ins first shows at the key after it, which is Enter.
  EXPECT_EQ(backend.ScreenAtKey(kKeyEnter).cursorShape, cursor.inserting);
  // The first and the last cell are checked, so the field's colours must reach its padding too.
  EXPECT_EQ(ForegroundOf(empty.At(10, 5).attribute), 11);
  EXPECT_EQ(BackgroundOf(empty.At(13, 5).attribute), 4);

  // Once the field ends, its padding underscores give way to blanks.
  EXPECT_EQ(Row(5, 9, 14), "xab  x");
  EXPECT_EQ(TheScreen().cursorColumn, 3);
  EXPECT_EQ(TheScreen().cursorRow, 20);
  EXPECT_EQ(TheScreen().cursorShape, cursor.before);
}

INSTANTIATE_TEST_SUITE_P(
    ReadField, FieldCursor,
    ::testing::Values(CursorCase{"a hidden cursor stays hidden", CursorShape::Hidden,
                                 CursorShape::Hidden, CursorShape::Hidden},
                      CursorCase{"a cursor switched on shows the mode", CursorShape::Underline,
                                 CursorShape::Underline, CursorShape::Block},
                      CursorCase{"a block cursor shows the mode too", CursorShape::Block,
                                 CursorShape::Underline, CursorShape::Block}),
    NamedByWhat());

// The cell after a full field holds the cursor, not a character: nothing is drawn there.
TEST_F(FieldTest, TheCursorWaitsAfterAFullField) {
  WriteAt(1, 5, 7, 0, std::string(20, 'x'));
  backend.AddKeys({'a', 'b', 'c', kKeyLeft, kKeyEnd, kKeyEnter});
  backend.RecordScreens();
  std::string text;
  bool escaped = false;
  ReadField(10, 5, 3, 11, 4, text, escaped);

  // Width 3 covers columns 10 to 12. After three characters the cursor is at 13, on a cell outside
  // the field that keeps its x.
  const ScreenBuffer& full = backend.ScreenAtKey(kKeyLeft);
  EXPECT_EQ(RowText(full, 5, 9, 13), "xabcx");
  EXPECT_EQ(full.cursorColumn, 13);
  EXPECT_EQ(full.cursorRow, 5);
  // End finds the cursor where Left put it, on the last cell; Enter then finds it where End put
  // it, after the field.
  EXPECT_EQ(backend.ScreenAtKey(kKeyEnd).cursorColumn, 12);
  EXPECT_EQ(backend.ScreenAtKey(kKeyEnter).cursorColumn, 13);
  EXPECT_EQ(text, "abc");
}

TEST_F(FieldTest, EscLeavesTheCallersTextAndSaysSo) {
  // Two characters come before Esc so that there is an edit to discard, both in the returned text
  // and on the screen.
  backend.AddKeys({'z', 'z', kKeyEsc});
  std::string text = "old";
  bool escaped = false;
  ReadField(1, 1, 5, 15, 1, text, escaped);
  EXPECT_TRUE(escaped);
  EXPECT_EQ(text, "old");
  EXPECT_EQ(Row(1, 1, 5), "old  ");
}

TEST_F(FieldTest, EscapedIsClearedOnEntryAndTheGivenTextIsEdited) {
  // Editing starts on the first character in overwrite mode, so x replaces the o and old becomes
  // xld.
  backend.AddKeys({'x', kKeyEnter});
  std::string text = "old";
  bool escaped = true;
  ReadField(1, 1, 5, 15, 1, text, escaped);
  EXPECT_FALSE(escaped);
  EXPECT_EQ(text, "xld");
}

}  // namespace
