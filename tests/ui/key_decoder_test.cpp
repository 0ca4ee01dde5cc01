/*
 * Feeds byte strings to KeyDecoder and compares the key and mouse codes that come out. Time is a
 * plain number of milliseconds handed to Feed and Next, so the timeouts are tested without
 * sleeping. A reader feeds bytes, then calls Next until it gives kNoKey; bytes that could still
 * grow into a longer key stay in the decoder, and MsUntilDecision says how long they may wait.
 * Some cases send all bytes at once, others spread them over steps, and the rest cover window
 * limits on mouse places and sequences added with AddSequence.
 */
#include "ui/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/typed_bytes.h"
#include "ui/keys.h"

namespace {

using namespace std::string_literals;

// The cases count on from here, so F1 to F9 must keep consecutive codes: F6, for example, is
// expected as kF1 + 5.
constexpr int kF1 = kKeyF1;
constexpr int kOther = kKeyOther;

// All bytes arrive at once; keys are taken once every Esc has timed out.
std::vector<int> DecodeAllIn(KeyDecoder& decoder, std::string_view bytes) {
  // Fed at 0 ms and read at 1000 ms, which is past both the 30 ms wait for an Esc and the 250 ms
  // wait for a sequence that the timing cases below pin down. A lone Esc at the end therefore
  // comes out as a key instead of staying pending.
  decoder.Feed(bytes, 0);
  std::vector<int> keys;
  for (int key = decoder.Next(1000); key != kNoKey; key = decoder.Next(1000)) keys.push_back(key);
  return keys;
}

struct DecodeCase {
  const char* what;
  // A std::string rather than a C string, so that the case with a zero byte, written with the s
  // suffix, keeps the bytes after the zero.
  std::string bytes;
  std::vector<int> keys;
};

// The order of the expected codes shows where one key ends and the next begins. In the broken
// UTF-8 case, E9 cannot go on with x, so it is one key and x another; 80 and FF start no character
// and are one key each; the first C3 is cut off by the second, which pairs with A9. That makes six
// codes from seven bytes.
TEST(KeyDecoderTest, TurnsBytesIntoKeyCodes) {
  // The cases with several Esc bytes fix how they are grouped. Two of them before a key's sequence
  // are Alt with that key, one code; two before a plain x are an Esc and then Alt with x, two
  // codes. Before a terminal's report or a mouse report the first Esc is a key of its own, as
  // neither can be combined with Alt.
  const DecodeCase cases[] = {
      {"printable ASCII", "aZ 9~", {'a', 'Z', ' ', '9', '~'}},
      {"CR and LF are Enter", "\r\n", {kKeyEnter, kKeyEnter}},
      {"BS and DEL are Backspace", "\x08\x7f", {kKeyBackspace, kKeyBackspace}},
      {"control characters as themselves, Ctrl-Z ignored",
       "\t\x01\x03\x1a\0\x1fx"s,
       {'\t', 1, 3, 0, 31, 'x'}},
      {"a UTF-8 character is one key", "\u00e9\u20ac\U0001F600x", {kOther, kOther, kOther, 'x'}},
      {"a byte that begins no UTF-8 character is one key",
       "\xe9x\x80\xff\xc3\xc3\xa9",
       {kOther, 'x', kOther, kOther, kOther, kOther}},
      {"cursor keys, CSI", "\033[A\033[B\033[C\033[D", {kKeyUp, kKeyDown, kKeyRight, kKeyLeft}},
      {"cursor keys, SS3", "\033OA\033OB\033OC\033OD", {kKeyUp, kKeyDown, kKeyRight, kKeyLeft}},
      {"Home in every form",
       "\033[H\033OH\033[1~\033[7~",
       {kKeyHome, kKeyHome, kKeyHome, kKeyHome}},
      {"End in every form", "\033[F\033OF\033[4~\033[8~", {kKeyEnd, kKeyEnd, kKeyEnd, kKeyEnd}},
      {"editing keys", "\033[2~\033[3~\033[5~\033[6~", {kKeyIns, kKeyDel, kKeyPgUp, kKeyPgDn}},
      {"F1 to F4, SS3", "\033OP\033OQ\033OR\033OS", {kF1, kF1 + 1, kF1 + 2, kF1 + 3}},
      {"F1 to F5, CSI",
       "\033[11~\033[12~\033[13~\033[14~\033[15~",
       {kF1, kF1 + 1, kF1 + 2, kF1 + 3, kF1 + 4}},
      {"F1 to F5, Linux console",
       "\033[[A\033[[B\033[[C\033[[D\033[[E",
       {kF1, kF1 + 1, kF1 + 2, kF1 + 3, kF1 + 4}},
      {"F6 to F10",
       "\033[17~\033[18~\033[19~\033[20~\033[21~",
       {kF1 + 5, kF1 + 6, kF1 + 7, kF1 + 8, kKeyF10}},
      {"keypad Enter", "\033OM", {kKeyEnter}},
      {"keypad digits and signs in application mode are their characters",
       "\033Op\033Oq\033Or\033Os\033Ot\033Ou\033Ov\033Ow\033Ox\033Oy\033On\033Ok\033Om\033Oj\033Oo",
       {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '.', '+', '-', '*', '/'}},
      {"F11 and F12 are one key each", "\033[23~\033[24~x", {kOther, kOther, 'x'}},
      {"modified keys are one key each",
       "\033[1;5A\033[3;2~\033[1;2P\033O2Px",
       {kOther, kOther, kOther, kOther, 'x'}},
      {"unknown sequences are one key each",
       "\033[Z\033[200~\033[Ix",
       {kOther, kOther, kOther, 'x'}},
      {"what the terminal reports of itself dropped",
       "\033[?1;2c\033[>0;276;0c\033[?2004;1$yx",
       {'x'}},
      {"Alt and a character is one key",
       "\033x\033b\033\u00e9\033\r\033\x7fy",
       {kOther, kOther, kOther, kOther, kOther, 'y'}},
      {"Alt and Esc is one key", "\033\033", {kOther}},
      {"Alt and a key's sequence is one key",
       "\033\033[A\033\033OP\033\033[1;5A\033\033[23~\033\033Ot\033\033OMx",
       {kOther, kOther, kOther, kOther, kOther, kOther, 'x'}},
      {"Esc, then Alt and Esc", "\033\033\033", {kKeyEsc, kOther}},
      {"Esc, then Alt and a character", "\033\033x", {kKeyEsc, kOther}},
      {"Esc before what the terminal reports of itself", "\033\033[?1;2cx", {kKeyEsc, 'x'}},
      {"Esc before a broken-off sequence", "\033\033[12\033[B", {kKeyEsc, kKeyDown}},
      {"a broken-off sequence dropped", "\033[12\033[B", {kKeyDown}},
      {"an overlong sequence is one key", "\033[" + std::string(40, '1') + "~x", {kOther, 'x'}},
  };
  for (const DecodeCase& c : cases) {
    // Names the case in a failure message; the loop goes on after a mismatch, so one run shows all
    // the cases that differ.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KeysOfBytes(c.bytes), c.keys);
  }
}

// A report holds button, column and row, in that order, and motion becomes one code per cell
// crossed. From column 10, row 6 to column 12, row 4 the result is Up twice and then Right twice,
// rows before columns. An empty expected list means that the bytes were taken in without giving a
// key.
TEST(KeyDecoderTest, TurnsMouseReportsIntoMouseCodes) {
  // The legacy form carries the same three numbers as single bytes with 32 added: 20 2A 25 in hex
  // is button 0, column 10, row 5. A 43 in the first place is 35, the same motion code as in the
  // longer form.
  const DecodeCase cases[] = {
      {"left press is Enter, release ignored", "\033[<0;10;5M\033[<0;10;5m", {kMouseEnter}},
      {"right press is Esc", "\033[<2;10;5M", {kMouseEsc}},
      {"middle button, wheel and extra buttons ignored",
       "\033[<1;10;5M\033[<64;10;5M\033[<65;10;5M\033[<128;10;5M",
       {}},
      {"modifier bits do not hide a press", "\033[<16;10;5M", {kMouseEnter}},
      {"first motion only gives the position", "\033[<35;10;5M", {}},
      {"one code per row, then per column",
       "\033[<35;10;5M\033[<35;10;6M\033[<35;12;4M",
       {kMouseDown, kMouseUp, kMouseUp, kMouseRight, kMouseRight}},
      {"motion from where the button was pressed",
       "\033[<0;10;5M\033[<35;9;5M",
       {kMouseEnter, kMouseLeft}},
      {"motion with a button held", "\033[<35;10;5M\033[<32;10;4M", {kMouseUp}},
      {"malformed reports dropped", "\033[<0;10M\033[<0;10;5;7M\033[<;10;5Mz", {'z'}},
      {"legacy reports",
       "\033[M\x20\x2a\x25\033[M\x23\x2a\x25\033[M\x22\x2a\x25",
       {kMouseEnter, kMouseEsc}},
      {"legacy motion", "\033[M\x43\x2a\x25\033[M\x43\x2b\x25", {kMouseRight}},
      {"Esc before a report is a key of its own",
       "\033\033[<0;10;5M\033\033[M\x22\x2a\x25",
       {kKeyEsc, kMouseEnter, kKeyEsc, kMouseEsc}},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KeysOfBytes(c.bytes), c.keys);
  }
}

// Bytes arriving, and the keys taken, at given times.
struct Step {
  // Given to both Feed and Next, so it is the arrival time of the bytes as well as the time at
  // which the keys are taken.
  int64_t atMs;
  // Empty when nothing arrives and time alone passes.
  std::string bytes;
  std::vector<int> keys;
};

struct TimingCase {
  const char* what;
  std::vector<Step> steps;
};

// Runs the steps on one decoder, so bytes left pending by a step are still there for the next one.
// An empty key list in a step is a check too: it says that nothing may be decided yet.
void ExpectSteps(KeyDecoder& decoder, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    SCOPED_TRACE("at " + std::to_string(step.atMs) + " ms");
    // The new bytes go in before the old ones are settled by Next. With Esc at 0 and [A at 40, the
    // expected result is Esc, [ and A, so the decoder has to go by when each byte arrived and not
    // by what lies next to it.
    decoder.Feed(step.bytes, step.atMs);
    std::vector<int> keys;
    for (int key = decoder.Next(step.atMs); key != kNoKey; key = decoder.Next(step.atMs))
      keys.push_back(key);
    EXPECT_EQ(keys, step.keys);
  }
}

// Each limit is tested on both sides: an Esc from 0 ms is still open at 29 and a key at 30, and an
// unfinished sequence is open at 249 and settled at 250. A second Esc inside the limit starts a
// wait of its own: with Esc at 0 and 10, the pair is settled at 40. When the second comes at 30,
// the first has already run out, and two separate Esc keys result.
TEST(KeyDecoderTest, TellsALoneEscFromASequenceByTime) {
  const TimingCase cases[] = {
      {"Esc then nothing: a key once the timeout passes",
       {{0, "\033", {}}, {10, "", {}}, {29, "", {}}, {30, "", {kKeyEsc}}}},
      {"Esc followed quickly by [A is Up", {{0, "\033", {}}, {5, "[A", {kKeyUp}}}},
      {"Esc, then [A after the timeout", {{0, "\033", {}}, {40, "[A", {kKeyEsc, '[', 'A'}}}},
      {"Esc Esc together: Alt and Esc once the timeout passes",
       {{0, "\033\033", {}}, {29, "", {}}, {30, "", {kOther}}}},
      {"Esc Esc over two reads within the timeout: Alt and Esc",
       {{0, "\033", {}}, {10, "\033", {}}, {39, "", {}}, {40, "", {kOther}}}},
      {"two Esc presses the timeout apart are two Esc",
       {{0, "\033", {}}, {30, "\033", {kKeyEsc}}, {59, "", {}}, {60, "", {kKeyEsc}}}},
      {"Alt and Up split over reads", {{0, "\033", {}}, {5, "\033[", {}}, {10, "A", {kOther}}}},
      {"Alt and Esc, then [A after the timeout",
       {{0, "\033\033", {}}, {40, "[A", {kOther, '[', 'A'}}}},
      {"Esc, then a sequence after the timeout",
       {{0, "\033", {}}, {40, "\033[A", {kKeyEsc, kKeyUp}}}},
      {"a sequence split over two reads", {{0, "\033[", {}}, {5, "1~", {kKeyHome}}}},
      {"an unfinished sequence is one key once its time is up",
       {{0, "\033[1", {}}, {100, "", {}}, {249, "", {}}, {250, "", {kOther}}, {260, "x", {'x'}}}},
      {"Alt and [ is one key once its time is up", {{0, "\033[", {}}, {250, "", {kOther}}}},
      {"a mouse report cut short is no key",
       {{0, "\033[<35;10", {}},
        {250, "", {}},
        {260, "\033[M\x43", {}},
        {510, "", {}},
        {520, "x", {'x'}}}},
      {"a UTF-8 character split over two reads", {{0, "\xe2\x82", {}}, {5, "\xac", {kOther}}}},
      {"Alt and a UTF-8 character split over two reads",
       {{0, "\033\xc3", {}}, {5, "\xa9", {kOther}}}},
      {"a UTF-8 character cut short is one key once its time is up",
       {{0, "\xf0\x9f", {}}, {249, "", {}}, {250, "", {kOther}}, {260, "\x98", {kOther}}}},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new decoder for each case, so that no pending bytes or mouse place carry over.
    KeyDecoder decoder;
    ExpectSteps(decoder, c.steps);
  }
}

// MsUntilDecision gives the time left until the pending bytes are settled, or -1 when there is
// nothing to wait for, which lets a caller sleep without a limit.
TEST(KeyDecoderTest, SaysHowLongUntilTimeSettlesWhatIsPending) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.MsUntilDecision(0), -1);
  decoder.Feed("\033", 100);
  EXPECT_EQ(decoder.Next(110), kNoKey);
  // The Esc came at 100, so 10 ms of its time are gone at 110.
  EXPECT_EQ(decoder.MsUntilDecision(110), KeyDecoder::kEscTimeoutMs - 10);
  decoder.Feed("[", 115);
  EXPECT_EQ(decoder.Next(120), kNoKey);
  // The [ turns the Esc into the start of a sequence, and the longer timeout applies. It still
  // counts from the Esc at 100 and not from the [ at 115, so 20 ms are used up at 120.
  EXPECT_EQ(decoder.MsUntilDecision(120), KeyDecoder::kSequenceTimeoutMs - 20);
  decoder.Feed("B", 125);
  EXPECT_EQ(decoder.Next(125), kKeyDown);
  EXPECT_EQ(decoder.MsUntilDecision(125), -1);
  decoder.Feed("\xc3", 200);  // a character's first byte waits as long as a sequence
  EXPECT_EQ(decoder.Next(210), kNoKey);
  EXPECT_EQ(decoder.MsUntilDecision(210), KeyDecoder::kSequenceTimeoutMs - 10);
}

// The pair is settled by the second Esc's time: it came at 110, so the decision falls at 140. The
// first one's limit passes at 130 without giving a key, which is why 139 still yields nothing and
// 140 yields one code for Alt and Esc.
TEST(KeyDecoderTest, SettlesAnEscRightAfterAnEscByItsOwnTimeout) {
  KeyDecoder decoder;
  decoder.Feed("\033", 100);
  decoder.Feed("\033", 110);
  EXPECT_EQ(decoder.Next(115), kNoKey);
  EXPECT_EQ(decoder.MsUntilDecision(115), KeyDecoder::kEscTimeoutMs - 5);
  EXPECT_EQ(decoder.Next(139), kNoKey);
  EXPECT_EQ(decoder.Next(140), kOther);
  EXPECT_EQ(decoder.MsUntilDecision(140), -1);
}

// The keys as runs, so that a case of a hundred codes reads as a line:
// "Down x24, Right x79".
std::string Runs(const std::vector<int>& keys) {
  // A code without a name here is written as its number, so an unexpected key still shows up in
  // the comparison.
  const auto name = [](int key) -> std::string {
    switch (key) {
      case kMouseUp:
        return "Up";
      case kMouseDown:
        return "Down";
      case kMouseLeft:
        return "Left";
      case kMouseRight:
        return "Right";
      case kMouseEnter:
        return "Enter";
      case kMouseEsc:
        return "Esc";
      default:
        return std::to_string(key);
    }
  };
  std::string runs;
  // The loop has no step of its own; i jumps to the end of each run. That is at least one further
  // on, since a key equals itself. An empty list gives an empty string.
  for (size_t i = 0; i < keys.size();) {
    size_t end = i;
    while (end < keys.size() && keys[end] == keys[i]) ++end;
    // Down, Down, Left comes out as "Down x2, Left x1".
    runs += (runs.empty() ? "" : ", ") + name(keys[i]) + " x" + std::to_string(end - i);
    i = end;
  }
  return runs;
}

struct MouseCase {
  const char* what;
  int windowColumns;
  int windowRows;
  std::string bytes;
  // The expected codes in the form that Runs gives; empty when the pointer stays where it was.
  std::string runs;
};

class MouseBounds : public ::testing::TestWithParam<MouseCase> {};

// Places outside the window count as its nearest edge, so no report, however
// odd its numbers, gives more than the window's height and width in codes.
TEST_P(MouseBounds, HoldsPlacesToTheWindow) {
  const MouseCase& c = GetParam();
  KeyDecoder decoder;
  // Set before the bytes go in, as the limits have to be known when the first place is remembered.
  decoder.SetWindowSize(c.windowColumns, c.windowRows);
  EXPECT_EQ(Runs(DecodeAllIn(decoder, c.bytes)), c.runs);
}

// Places count from 1, and limits apply before the distance is taken. From column 40, row 12 to
// 0;0 the target becomes 1;1, giving 11 rows up and 39 columns left. From 1;1 to a huge place in
// an 80 by 25 window it becomes 80;25, giving 24 down and 79 right. In the legacy form 2A 25 is
// column 10, row 5, and the bytes 01 01 lie below the origin, so the way to 1;1 is 4 up and 9
// left.
INSTANTIATE_TEST_SUITE_P(
    KeyDecoder, MouseBounds,
    ::testing::Values(
        MouseCase{"negative row is the top row", 80, 25, "\033[<35;1;1M\033[<35;1;-2147483648M",
                  ""},
        MouseCase{"negative place is the top left", 80, 25, "\033[<35;40;12M\033[<35;-5;-5M",
                  "Up x11, Left x39"},
        MouseCase{"zero is the first row and column", 80, 25, "\033[<35;40;12M\033[<35;0;0M",
                  "Up x11, Left x39"},
        MouseCase{"huge place is the bottom right", 80, 25,
                  "\033[<35;1;1M\033[<35;2147483647;2147483647M", "Down x24, Right x79"},
        MouseCase{"overflowing numbers are far outside", 80, 25,
                  "\033[<35;1;1M\033[<35;99999999999999999999;99999999999999999999M"
                  "\033[<35;-99999999999999999999;-99999999999999999999M",
                  "Down x24, Right x79, Up x24, Left x79"},
        MouseCase{"across the whole window and back", 80, 25,
                  "\033[<35;1;1M\033[<35;80;25M\033[<35;1;1M",
                  "Down x24, Right x79, Up x24, Left x79"},
        MouseCase{"across a larger window", 200, 60, "\033[<35;1;1M\033[<35;999;999M",
                  "Down x59, Right x199"},
        MouseCase{"press outside the window still counts", 80, 25, "\033[<0;-3;99999M", "Enter x1"},
        MouseCase{"legacy bytes below the origin are the top left", 80, 25,
                  "\033[M\x43\x2a\x25\033[M\x43\x01\x01", "Up x4, Left x9"},
        MouseCase{"legacy places beyond the window are its edge", 80, 25,
                  "\033[M\x43\x21\x21\033[M\x43\xff\xff", "Down x24, Right x79"}),
    NamedByWhat());

// The remembered place has to shrink with the window. It starts at 80;25 and counts as 40;10 after
// the change, so the report for 40;10 gives no code and the one for 1;1 gives 9 up and 39 left.
// Measured from the old place, the first report alone would give 15 up and 40 left.
TEST(KeyDecoderTest, HoldsTheLastMousePlaceToAWindowThatShrank) {
  KeyDecoder decoder;
  EXPECT_EQ(DecodeAllIn(decoder, "\033[<35;80;25M"), std::vector<int>{});
  decoder.SetWindowSize(40, 10);
  EXPECT_EQ(Runs(DecodeAllIn(decoder, "\033[<35;40;10M\033[<35;1;1M")), "Up x9, Left x39");
}

// Terminals whose keys the fixed table lacks: VT52 cursor keys are Esc and a
// letter, which would otherwise read as Alt and that letter.
constexpr std::string_view kVt52Keys[] = {"\033A", "\033B", "\033C", "\033D"};

KeyDecoder Vt52Decoder() {
  KeyDecoder decoder;
  // In the same order as kVt52Keys, because the loop pairs the two by index.
  const int codes[] = {kKeyUp, kKeyDown, kKeyRight, kKeyLeft};
  for (int i = 0; i < 4; ++i) decoder.AddSequence(kVt52Keys[i], codes[i]);
  return decoder;
}

TEST(KeyDecoderTest, TakesTheSequencesOfTheTerminalsDescription) {
  KeyDecoder decoder = Vt52Decoder();
  decoder.AddSequence("\033[2~", kKeyDel);  // the description holds over the fixed table
  decoder.AddSequence("\033[2~", kKeyIns);  // the first given for the same bytes holds
  decoder.AddSequence("\033P", kKeyF1);
  decoder.AddSequence("\033P1", kKeyF1 + 1);  // the longest that matches wins
  // Esc P is the start of Esc P 1, but the next Esc rules the longer one out, so it gives F1; the
  // following Esc P 1 is taken whole. Esc [ A was not added and still gives Up, and Esc z matches
  // nothing and stays Alt with a letter.
  EXPECT_EQ(DecodeAllIn(decoder, "\033Ax\033B\033C\033D\033[2~\033[A\033P\033P1\033z"),
            (std::vector<int>{kKeyUp, 'x', kKeyDown, kKeyRight, kKeyLeft, kKeyDel, kKeyUp, kKeyF1,
                              kKeyF1 + 1, kOther}));
}

// AddSequence has to ignore all but the last of these. The bytes are then decoded as if the
// refused ones had never been given: backspace, O and A as themselves, and the Esc at the end as
// Esc.
TEST(KeyDecoderTest, RefusesDescribedSequencesThatWouldHideKeys) {
  KeyDecoder decoder;
  decoder.AddSequence("\x08", kKeyLeft);  // a single byte is a key of its own
  decoder.AddSequence("\033", kKeyF1);
  decoder.AddSequence("", kKeyF1);
  decoder.AddSequence("OA", kKeyF1);  // a sequence begins with Esc
  // Two bytes in front, kLongestSequence - 2 digits and the X make one byte more than the limit.
  // The next string has one digit fewer and is exactly as long as allowed.
  const std::string tooLong = "\033[" + std::string(KeyDecoder::kLongestSequence - 2, '1') + "X";
  const std::string longest = "\033[" + std::string(KeyDecoder::kLongestSequence - 3, '1') + "Y";
  decoder.AddSequence(tooLong, kKeyF1);
  decoder.AddSequence(longest, kKeyF10);
  EXPECT_EQ(DecodeAllIn(decoder, "\x08OA" + tooLong + longest + "\033"),
            (std::vector<int>{kKeyBackspace, 'O', 'A', kOther, kKeyF10, kKeyEsc}));
}

// Esc [ 9 9 is complete in itself but also begins Esc [ 9 9 Z, so it cannot be given out at once.
// A Z at 10 ms makes it the longer key; with no further byte, the shorter one is given at 250 ms.
TEST(KeyDecoderTest, WaitsForTheRestOfADescribedSequence) {
  const TimingCase cases[] = {
      {"split over two reads", {{0, "\033", {}}, {5, "A", {kKeyUp}}}},
      {"a longer one begun waits for its end",
       {{0, "\033[9", {}}, {5, "9", {}}, {10, "Z", {kKeyF1 + 5}}}},
      {"what a longer one begun gives after the sequence timeout",
       {{0, "\033[99", {}}, {100, "", {}}, {250, "", {kKeyF1 + 4}}, {260, "x", {'x'}}}},
      {"after the Esc timeout the letter is a key of its own",
       {{0, "\033", {}}, {40, "A", {kKeyEsc, 'A'}}}},
      {"Alt and a described key is one key", {{0, "\033\033", {}}, {5, "A", {kOther}}}},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder decoder = Vt52Decoder();
    decoder.AddSequence("\033[99", kKeyF1 + 4);
    decoder.AddSequence("\033[99Z", kKeyF1 + 5);
    ExpectSteps(decoder, c.steps);
  }
}

}  // namespace
