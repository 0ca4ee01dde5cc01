/*
 * Runs TerminalBackend on a pseudo-terminal. Cells and text go into the shared screen, Present
 * sends them out and the test reads the bytes back with TakeOutput; keys take the opposite way,
 * through Type and WaitForKey. The environment is set before a backend is built, because terminal
 * type and locale are taken from it at that point. Cases that end the program or close a standard
 * descriptor run in a child process as death tests. Their handlers reach the terminal through two
 * globals, which must be set before the signal is raised.
 */
#include "ui/terminal_backend.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/toolkit_fixture.h"
#include "tests/ui/pty_terminal.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Whether some SGR sequence in the text sets the parameter (curses may join several).
bool SetsSgr(const std::string& text, const std::string& parameter) {
  for (size_t start = text.find("\033["); start != std::string::npos;
       start = text.find("\033[", start + 1)) {
    // The first character that is neither digit nor semicolon ends the parameters. Just an m makes
    // it a colour or style sequence: a cursor move such as ESC[3;7H stops at H, and ESC[?25h stops
    // at the question mark, so both are passed over.
    const size_t end = text.find_first_not_of("0123456789;", start + 2);
    if (end == std::string::npos || text[end] != 'm') continue;
    // Appended piece by piece: "literal" + std::string trips a false -Wrestrict in GCC 12.
    std::string parameters = ";";
    parameters.append(text, start + 2, end - start - 2);
    parameters += ';';
    // Semicolons around both sides make whole parameters match. In ESC[0;93;41m the text becomes
    // ";0;93;41;", where ";41;" is found but ";1;" is not, although 41 contains a 1.
    std::string wanted = ";";
    wanted += parameter;
    wanted += ';';
    if (Contains(parameters, wanted)) return true;
  }
  return false;
}

class TerminalBackendTest : public ::testing::Test, private FreshRun {
 protected:
  // Gives each test the same terminal type and locale, whatever the machine has set. A test that
  // needs others changes them before it builds its backend.
  void SetUp() override {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    // The environment outlives a single test. TERMINFO would otherwise go on naming the folder
    // that the test with its own terminal description has removed.
    unsetenv("TERMINFO");
  }

  // Letters in changing colours, so no run of equal cells can be shortened.
  static void FillScreenWithText() {
    for (int row = 1; row <= kScreenRows; ++row)
      for (int column = 1; column <= kScreenColumns; ++column)
        PutCell(column, row, static_cast<uint8_t>('A' + (column + row) % 26),
                MakeAttribute(column % 16, row % 8));
  }
};

TEST_F(TerminalBackendTest, SendsOnlyTheCellsThatChanged) {
  PtyTerminal pty(80, 25);
  TerminalBackend terminal(pty.Terminal(), pty.Terminal());
  FillScreenWithText();
  terminal.Present(false);
  // A full screen is 80 x 25 = 2000 cells of at least one byte each, and the colour changes come
  // on top, so a larger count shows that the whole screen was sent.
  EXPECT_GT(pty.TakeOutput().size(), 2000u);

  // Character code 16 has to come out as the right-pointing triangle in UTF-8.
  PutCell(40, 12, 16, MakeAttribute(11, 4));
  terminal.Present(false);
  const std::string oneCell = pty.TakeOutput();
  EXPECT_TRUE(Contains(oneCell, "\u25BA")) << oneCell;
  // Leaves room for a cursor move, a colour change and the glyph of three bytes, but not for
  // redrawing a row.
  EXPECT_LE(oneCell.size(), 48u) << oneCell;

  // With nothing changed since the last call, not even a cursor sequence may be sent.
  terminal.Present(false);
  EXPECT_EQ(pty.TakeOutput(), "");

  // With true, the screen is sent whole although no cell differs.
  terminal.Present(true);
  EXPECT_GT(pty.TakeOutput().size(), 2000u);
}

TEST_F(TerminalBackendTest, ShowsGlyphsInTheirColours) {
  PtyTerminal pty(80, 25);
  TerminalBackend terminal(pty.Terminal(), pty.Terminal());
  // Throws away what the backend sent at its start, so the checks below see the bytes of Present
  // alone.
  pty.TakeOutput();
  // The screen's colour numbers are not in the terminal's order: foreground 15 is bright white,
  // SGR 97, while background 1 is blue, which SGR numbers as 44.
  PutCell(1, 1, 177, MakeAttribute(15, 1));
  terminal.Present(false);
  const std::string backdrop = pty.TakeOutput();
  EXPECT_TRUE(SetsSgr(backdrop, "97")) << backdrop;
  EXPECT_TRUE(SetsSgr(backdrop, "44")) << backdrop;
  EXPECT_TRUE(Contains(backdrop, "\u2592")) << backdrop;

  // Background 12 is 8 + 4. The 8 stands for blinking and the 4 for red, so SGR 5 and 41 are
  // expected, and the bright red background 101 must not appear.
  PutCell(2, 1, 'B', MakeAttribute(0, 12));
  terminal.Present(false);
  const std::string blinking = pty.TakeOutput();
  EXPECT_TRUE(SetsSgr(blinking, "5")) << blinking;
  EXPECT_TRUE(SetsSgr(blinking, "41")) << blinking;
  EXPECT_FALSE(SetsSgr(blinking, "101")) << blinking;
}

TEST_F(TerminalBackendTest, ShowsBrightColoursInBoldOnEightColourTerminals) {
  setenv("TERM", "xterm", 1);  // eight colours
  PtyTerminal pty(80, 25);
  TerminalBackend terminal(pty.Terminal(), pty.Terminal());
  pty.TakeOutput();
  // The same colours as in the test before, but white now has to be made of bold, 1, and plain
  // white, 37, since this terminal type has no 97.
  PutCell(1, 1, 'W', MakeAttribute(15, 1));
  terminal.Present(false);
  const std::string bright = pty.TakeOutput();
  EXPECT_TRUE(SetsSgr(bright, "1")) << bright;
  EXPECT_TRUE(SetsSgr(bright, "37")) << bright;
  EXPECT_TRUE(SetsSgr(bright, "44")) << bright;
  EXPECT_FALSE(SetsSgr(bright, "97")) << bright;
}

TEST_F(TerminalBackendTest, ShowsAsciiStandInsWhereTheLocaleIsNotUtf8) {
  setenv("LC_ALL", "C", 1);
  PtyTerminal pty(80, 25);
  TerminalBackend terminal(pty.Terminal(), pty.Terminal());
  pty.TakeOutput();
  // Two corners, a horizontal line, a shade and a triangle, which must become +, -, +, # and > in
  // that order.
  const uint8_t frame[] = {201, 205, 187, 177, 16};
  for (int column = 1; column <= 5; ++column)
    PutCell(column, 1, frame[column - 1], MakeAttribute(11, 1));
  terminal.Present(false);
  const std::string shown = pty.TakeOutput();
  EXPECT_TRUE(Contains(shown, "+-+#>")) << shown;
}

TEST_F(TerminalBackendTest, PlacesAndShapesTheCursor) {
  PtyTerminal pty(80, 25);
  TerminalBackend terminal(pty.Terminal(), pty.Terminal());
  pty.TakeOutput();
  // Hidden comes first so that the step to Underline is a real change and the sequence that shows
  // the cursor has to be sent.
  TheScreen().cursorShape = CursorShape::Hidden;
  terminal.Present(false);
  EXPECT_TRUE(Contains(pty.TakeOutput(), "\033[?25l"));
  TheScreen().cursorShape = CursorShape::Underline;
  TheScreen().cursorColumn = 7;
  TheScreen().cursorRow = 3;
  terminal.Present(false);
  const std::string shown = pty.TakeOutput();
  EXPECT_TRUE(Contains(shown, "\033[?25h")) << shown;
  // The terminal wants the row first: column 7 on row 3 is written as 3;7.
  EXPECT_TRUE(Contains(shown, "\033[3;7H")) << shown;
}

TEST_F(TerminalBackendTest, DecodesTheKeysTyped) {
  PtyTerminal pty(80, 25);
  TerminalBackend terminal(pty.Terminal(), pty.Terminal());
  // All four arrive in one write, so the backend has to keep the later ones for the following
  // calls. A wait of -1 has no time limit.
  pty.Type("\033[Ax\033OP\033[<0;5;5M");
  EXPECT_EQ(terminal.WaitForKey(-1), kKeyUp);
  EXPECT_EQ(terminal.WaitForKey(-1), 'x');
  EXPECT_EQ(terminal.WaitForKey(-1), kKeyF1);
  EXPECT_EQ(terminal.WaitForKey(-1), kMouseEnter);
  // Nothing follows this Esc, so the endless wait must still return once the decoder's timeout has
  // settled it.
  pty.Type("\033");
  EXPECT_EQ(terminal.WaitForKey(-1), kKeyEsc);
  EXPECT_EQ(terminal.WaitForKey(10), kNoKey);
}

// Keys typed while the program could not read them (a wait for another program) are
// dropped whole, also one whose time to be told from a longer one has not come yet.
struct TypedBeforeDropping {
  const char* what;
  const char* bytes;
};

// The middle cases stop within a key. Were their bytes kept, the z typed afterwards would join the
// Esc and read as Alt with z, or come behind a key left over from the half character.
const TypedBeforeDropping kTypedBeforeDropping[] = {
    {"KeysAndASequence", "a\r\033[Ax"},
    {"ALoneEscAtTheEnd", "a\r\033"},
    {"ASequenceCutShort", "b\033["},
    {"AUtf8CharacterHalfSent", "\xc3"},
    {"PointerMovesAndAButton", "\033[<35;10;5M\033[<35;12;6M\033[<0;12;6M"},
};

class DroppingTypedKeysTest : public TerminalBackendTest,
                              public ::testing::WithParamInterface<TypedBeforeDropping> {};

TEST_P(DroppingTypedKeysTest, LeavesOnlyTheKeysTypedAfterIt) {
  PtyTerminal pty(80, 25);
  TerminalBackend terminal(pty.Terminal(), pty.Terminal());
  pty.Type(GetParam().bytes);
  // Without this wait, the bytes could still be on their way when DropTypedKeys runs and would
  // then be read as new keys.
  pty.WaitUntilTypedArrives();
  terminal.DropTypedKeys();
  pty.Type("z");
  EXPECT_EQ(terminal.WaitForKey(-1), 'z');
  // Longer than the 30 ms after which a lone Esc becomes a key, so one left behind would show
  // here.
  EXPECT_EQ(terminal.WaitForKey(50), kNoKey);
}

INSTANTIATE_TEST_SUITE_P(Terminal, DroppingTypedKeysTest, ::testing::ValuesIn(kTypedBeforeDropping),
                         NamedByWhat());

// The pseudo-terminal is one row short of the 25 that are needed. The notice takes the place of
// the screen, but what is written meanwhile stays in the shared screen and is shown after the
// resize without being written again.
TEST_F(TerminalBackendTest, AsksForALargerWindowAndCarriesOnWhenItIsOne) {
  PtyTerminal pty(80, 24);
  TerminalBackend terminal(pty.Terminal(), pty.Terminal());
  WriteAt(1, 1, 15, 1, "Main screen");
  terminal.Present(false);
  const std::string notice = pty.TakeOutput();
  EXPECT_TRUE(
      Contains(notice, "Pucktally needs a window of at least 80 x 25; this one is 80 x 24."))
      << notice;
  EXPECT_FALSE(Contains(notice, "Main screen"));

  pty.Type("a");
  // Makes sure that the a is there to be swallowed before the window grows; arriving later, it
  // would be returned in place of the b.
  pty.WaitUntilTypedArrives();
  EXPECT_EQ(terminal.WaitForKey(20), kNoKey);  // swallowed while too small

  pty.Resize(80, 25);
  pty.Type("b");
  EXPECT_EQ(terminal.WaitForKey(-1), 'b');
  EXPECT_EQ(terminal.WaitForKey(20), kNoKey);  // the screen comes back before a real wait
  EXPECT_TRUE(Contains(pty.TakeOutput(), "Main screen"));
}

// No cell changes between the two calls of Present, so any full output after the second is due to
// the new window size.
TEST_F(TerminalBackendTest, RedrawsWholeAfterAResize) {
  PtyTerminal pty(80, 25);
  TerminalBackend terminal(pty.Terminal(), pty.Terminal());
  FillScreenWithText();
  terminal.Present(false);
  // Empties the first drawing out, or its bytes would satisfy the check by themselves.
  pty.TakeOutput();
  pty.Resize(100, 30);
  terminal.Present(false);
  EXPECT_GT(pty.TakeOutput().size(), 2000u);
}

TEST_F(TerminalBackendTest, LeavesTheLastScreenWithTheCursorShownAtItsPlace) {
  PtyTerminal pty(80, 25);
  TerminalBackend terminal(pty.Terminal(), pty.Terminal());
  // Mouse reporting is switched on at the start: 1003 asks for all motion and 1006 for the
  // numbered form of the reports. End has to switch both off again.
  EXPECT_TRUE(Contains(pty.TakeOutput(), "\033[?1003h\033[?1006h"));
  WriteAt(5, 3, 14, 4, "Goodbye");
  // Hidden on purpose: End must show the cursor all the same, at the place set here.
  TheScreen().cursorShape = CursorShape::Hidden;
  TheScreen().cursorColumn = 1;
  TheScreen().cursorRow = 25;
  terminal.End();
  const std::string ending = pty.TakeOutput();
  EXPECT_TRUE(Contains(ending, "\033[?1006l\033[?1003l")) << ending;
  // The last screen is sent although Present was never called. Row 3 begins with four plain
  // blanks, and the text at column 5 has foreground 14 as 93 and background 4 as 41.
  EXPECT_TRUE(Contains(ending, "\033[3;1H\033[0m    \033[0;93;41mGoodbye\033[0m ")) << ending;
  const std::string cursorShown = "\033[0m\033[25;1H\033[?25h";
  // Compares the very end of the output, so nothing may follow the sequence that shows the cursor.
  // Output shorter than that would make substr throw and fail the test.
  EXPECT_EQ(ending.substr(ending.size() - cursorShown.size()), cursorShown);
}

// The termination handler is a plain function that gets just a number, so the terminal it inspects
// is passed in these two. They are set in the child process and point at objects that live there.
int terminalOfHandler = -1;
PtyTerminal* ptyOfHandler = nullptr;

// Shows on stderr whether the terminal was handed back before the handler ran, with the
// cursor on the last row, and whether it was given the grace period less a moment.
bool ReportTerminalModes(int graceLeftMs) {
  termios modes{};
  // The mode is read while the handler runs: ICANON is set on a terminal that takes input by lines
  // and cleared on one in raw mode.
  tcgetattr(terminalOfHandler, &modes);
  std::string given = ptyOfHandler->TakeOutput();
  // At most 100 rounds of 10 ms, so output that never ends as expected costs about a second and is
  // then reported as "elsewhere".
  for (int tries = 0; tries < 100 && !given.ends_with("\033[?25h"); ++tries) {
    usleep(10000);  // the pty's reader takes its time
    given += ptyOfHandler->TakeOutput();
  }
  const bool cursorOnLastRow = given.ends_with("\033[0m\033[25;1H\033[?25h");
  std::fprintf(stderr, "handler ran on a %s terminal, cursor %s, %s\n",
               (modes.c_lflag & ICANON) ? "restored" : "raw",
               cursorOnLastRow ? "on the last row" : "elsewhere",
               graceLeftMs > 4000 && graceLeftMs <= 5000 ? "with the grace" : "without the grace");
  return true;
}

// A hang-up save that could not have the pool's lock in time: the report comes first.
bool ReportAndGiveUp(int graceLeftMs) {
  ReportTerminalModes(graceLeftMs);
  return false;
}

struct TerminationEnding {
  const char* what;
  bool (*handler)(int);
  // Follows from the handler's return value: true leads to a normal exit, false to an end by the
  // signal that came.
  bool endsBySignal;  // else with exit code 0
};

const TerminationEnding kTerminationEndings[] = {
    {"HandlerDone", ReportTerminalModes, false},
    {"HandlerGaveUp", ReportAndGiveUp, true},
};

class TerminationEndingTest : public TerminalBackendTest,
                              public ::testing::WithParamInterface<TerminationEnding> {};

TEST_P(TerminationEndingTest, GivesTheTerminalBackThenEndsAsTheHandlerSays) {
  // The child starts the test program afresh rather than going on from a plain fork, which matters
  // here because PtyTerminal runs a reader thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const TerminationEnding& row = GetParam();
  for (int signal : {SIGHUP, SIGTERM, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(signal);
    // The parent's check of how the child ended. For the handler that gave up, it has to be the
    // very signal raised and not just any.
    const auto ended = [&](int status) {
      return row.endsBySignal ? WIFSIGNALED(status) && WTERMSIG(status) == signal
                              : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    // Raising the signal does not end the run by itself; the wait that follows does. If that wait
    // returned, "still running" would be printed and the child would not end as required.
    EXPECT_EXIT(
        {
          PtyTerminal pty(80, 25);
          TerminalBackend terminal(pty.Terminal(), pty.Terminal());
          terminalOfHandler = pty.Terminal();
          ptyOfHandler = &pty;
          WriteAt(5, 10, 14, 4, "Half way");
          PlaceConsoleCursor(20, 10);
          terminal.SetTerminationHandler(row.handler);
          raise(signal);
          terminal.WaitForKey(-1);
          std::fprintf(stderr, "still running\n");
        },
        ended, "handler ran on a restored terminal, cursor on the last row, with the grace");
  }
}

INSTANTIATE_TEST_SUITE_P(Terminal, TerminationEndingTest, ::testing::ValuesIn(kTerminationEndings),
                         NamedByWhat());

bool ReportRunEnded(int) {
  std::fprintf(stderr, "the run ended\n");
  return true;
}

// A place the program reaches after a termination came.
struct EndingPlace {
  const char* what;
  // Lambdas without captures convert to this plain function pointer, so each row of the table can
  // hold its own call.
  void (*reach)(TerminalBackend&);
};

// The wait of 0 ms must end the run though it has nothing to wait for, and the pause of ten
// seconds must be ended by a termination that came before it began.
const EndingPlace kEndingPlaces[] = {
    {"AWaitForAKey", [](TerminalBackend& terminal) { terminal.WaitForKey(-1); }},
    {"AWaitThatTakesNoTime", [](TerminalBackend& terminal) { terminal.WaitForKey(0); }},
    {"APause", [](TerminalBackend& terminal) { terminal.SleepMs(10000); }},
    {"WhereTheProgramAsks", [](TerminalBackend& terminal) { terminal.EndRunOnTermination(); }},
};

class TerminationEndingPlace : public TerminalBackendTest,
                               public ::testing::WithParamInterface<EndingPlace> {};

// The run ends on a termination at the next wait, or where the program asks for it once it
// has given up what it was doing; drawing and presenting go on past it, so a save that
// shows its wait for the lock is never ended half way, only told (TerminationCame).
TEST_P(TerminationEndingPlace, IsAWaitOrWhereTheProgramAsksNeverADrawing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const EndingPlace& place = GetParam();
  // The three expected messages stand in one pattern, which fixes their order: asking before any
  // termination goes on, drawing after it goes on too, and the handler runs when the chosen place
  // is reached.
  EXPECT_EXIT(
      {
        PtyTerminal pty(80, 25);
        TerminalBackend terminal(pty.Terminal(), pty.Terminal());
        terminal.SetTerminationHandler(ReportRunEnded);
        terminal.EndRunOnTermination();  // none came yet: nothing to end
        std::fprintf(stderr, "went on, the termination %s\n",
                     terminal.TerminationCame() ? "seen" : "not come");
        raise(SIGTERM);
        WriteAt(5, 10, 14, 4, "Drawn after it");
        terminal.ScreenChanged();
        terminal.Present(true);
        std::fprintf(stderr, "drew on, the termination %s\n",
                     terminal.TerminationCame() ? "seen" : "not seen");
        place.reach(terminal);
        std::fprintf(stderr, "still running\n");
      },
      ::testing::ExitedWithCode(0),
      "went on, the termination not come\ndrew on, the termination seen\nthe run ended\n");
}

INSTANTIATE_TEST_SUITE_P(Terminal, TerminationEndingPlace, ::testing::ValuesIn(kEndingPlaces),
                         NamedByWhat());

// Stands in for whoever had SIGABRT before the backend: the backend hands the
// signal on to it once the terminal is given back.
void ReportModesAndExit(int) {
  termios modes{};
  tcgetattr(terminalOfHandler, &modes);
  const char* report = (modes.c_lflag & ICANON) ? "crash handed on after restoring the terminal\n"
                                                : "crash handed on with the terminal raw\n";
  // This runs inside a signal handler, where buffered output such as fprintf is not allowed, hence
  // the direct write and _exit. The result is kept in a variable because the compiler may warn
  // when it is dropped.
  [[maybe_unused]] const ssize_t written = write(2, report, std::strlen(report));
  _exit(0);
}

// The handler for SIGABRT has to be in place before the backend is built, as that is the one it
// must hand the signal on to. Exit code 0 comes from that handler; an abort that went through
// would end the child by signal.
TEST_F(TerminalBackendTest, GivesTheTerminalBackOnACrash) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        PtyTerminal pty(80, 25);
        terminalOfHandler = pty.Terminal();
        std::signal(SIGABRT, ReportModesAndExit);
        TerminalBackend terminal(pty.Terminal(), pty.Terminal());
        std::abort();
      },
      ::testing::ExitedWithCode(0), "crash handed on after restoring the terminal");
}

// A terminal description of its own, compiled into a folder of its own: xterm
// with keys the fixed table does not know (VT52's cursor keys among them).
class DescribedTerminal {
 public:
  DescribedTerminal() {
    char folder[] = "/tmp/pucktally-terminfo-XXXXXX";
    // mkdtemp writes the name it chose over the X characters, so it needs an array of its own and
    // not a string literal.
    folder_ = mkdtemp(folder);
    const std::string source = folder_ + "/described.src";
    std::FILE* file = std::fopen(source.c_str(), "w");
    // The doubled backslashes leave \E in the file, which tic reads as Esc. The use entry takes
    // over whatever the lines before it do not define.
    std::fputs(
        "pucktally-described|xterm with keys of its own,\n"
        "\tkcuu1=\\EA, kcud1=\\EB, kcuf1=\\EC, kcub1=\\ED, khome=\\EOw, kend=\\EOq,\n"
        "\tkf1=\\E[1Z, kf10=\\E[10Z, use=xterm-256color,\n",
        file);
    std::fclose(file);
    // False also when tic is not installed, in which case the test stops with a message instead of
    // failing later on unknown keys.
    compiled_ = std::system(("tic -o " + folder_ + " " + source + " 2>/dev/null").c_str()) == 0;
  }
  ~DescribedTerminal() { std::filesystem::remove_all(folder_); }
  bool Compiled() const { return compiled_; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  bool compiled_ = false;
};

TEST_F(TerminalBackendTest, TakesKeysFromTheTerminalsOwnDescription) {
  // Declared before the backend and so destroyed after it, which keeps the folder in place as long
  // as the backend exists.
  DescribedTerminal described;
  ASSERT_TRUE(described.Compiled()) << "tic could not compile the description";
  setenv("TERMINFO", described.Folder().c_str(), 1);
  setenv("TERM", "pucktally-described", 1);
  PtyTerminal pty(80, 25);
  TerminalBackend terminal(pty.Terminal(), pty.Terminal());
  EXPECT_TRUE(Contains(pty.TakeOutput(), "\033[?1h\033="));  // keypad-transmit mode on
  // Esc O w and Esc O q would be the keypad digits 7 and 1 by the fixed table; here the
  // description makes them Home and End. The last one, Esc [ A, is not what this description gives
  // for Up and must still work.
  pty.Type("\033A\033B\033C\033D\033Ow\033Oq\033[1Z\033[10Z\033[A");
  for (int expected :
       {kKeyUp, kKeyDown, kKeyRight, kKeyLeft, kKeyHome, kKeyEnd, kKeyF1, kKeyF10, kKeyUp})
    EXPECT_EQ(terminal.WaitForKey(-1), expected);
  terminal.End();
  EXPECT_TRUE(Contains(pty.TakeOutput(), "\033[?1l\033>"));  // and off again
}

struct UnusableTerminal {
  const char* what;
  const char* term;
  bool inputIsTerminal;
  bool outputIsTerminal;
  const char* message;
};

class NoUsableTerminal : public TerminalBackendTest,
                         public ::testing::WithParamInterface<UnusableTerminal> {};

// Refused before anything is drawn or changed: no byte reaches the terminal
// and the signal handlers stay as they were.
TEST_P(NoUsableTerminal, IsRefusedWithOneLineSayingWhatIsMissing) {
  const UnusableTerminal& c = GetParam();
  setenv("TERM", c.term, 1);
  PtyTerminal pty(80, 25);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  // An ordinary file for the case where output is no terminal; its size shows afterwards whether
  // anything was written.
  std::FILE* file = std::tmpfile();
  const int input = c.inputIsTerminal ? pty.Terminal() : pipeEnds[0];
  const int output = c.outputIsTerminal ? pty.Terminal() : fileno(file);
  struct sigaction before {};
  // The handler for window size changes is compared before and after, as a sign that the refusal
  // came before the backend installed its own.
  sigaction(SIGWINCH, nullptr, &before);
  try {
    TerminalBackend terminal(input, output);
    // Reached just when the constructor did not throw; without it, a backend that started would
    // pass unnoticed.
    ADD_FAILURE() << "the backend started";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), c.message);
  }
  EXPECT_EQ(pty.TakeOutput(), "");
  struct stat written {};
  fstat(fileno(file), &written);
  EXPECT_EQ(written.st_size, 0);
  struct sigaction after {};
  sigaction(SIGWINCH, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  std::fclose(file);
  close(pipeEnds[0]);
  close(pipeEnds[1]);
}

INSTANTIATE_TEST_SUITE_P(
    TerminalBackend, NoUsableTerminal,
    ::testing::Values(UnusableTerminal{"input not a terminal", "xterm-256color", false, true,
                                       "standard input is not a terminal"},
                      UnusableTerminal{"output not a terminal", "xterm-256color", true, false,
                                       "standard output is not a terminal"},
                      UnusableTerminal{"no cursor addressing", "dumb", true, true,
                                       "the terminal of type \"dumb\" cannot place the cursor"},
                      UnusableTerminal{"unknown type", "no-such-terminal", true, true,
                                       "cannot use the terminal of type \"no-such-terminal\""}),
    NamedByWhat());

TEST_F(TerminalBackendTest, IsRefusedWhenAStandardDescriptorIsClosed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* const messages[] = {"standard input is closed", "standard output is closed"};
  // The number is both the descriptor to close and the index of its message.
  for (int fd : {0, 1}) {
    SCOPED_TRACE(fd);
    // The backend is given the pseudo-terminal's descriptors, which are open, so the refusal must
    // come from looking at 0 and 1 themselves. The pseudo-terminal is opened before the close; the
    // other way round, it could be given the freed number and the descriptor would no longer be
    // closed.
    EXPECT_EXIT(
        {
          PtyTerminal pty(80, 25);
          close(fd);
          try {
            TerminalBackend terminal(pty.Terminal(), pty.Terminal());
          } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(1);
          }
        },
        ::testing::ExitedWithCode(1), messages[fd]);
  }
}

}  // namespace
