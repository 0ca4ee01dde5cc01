#pragma once
// A fresh run in an empty directory of its own, printing on a recording printer, with
// the pools the printed reports are checked on and the reports they must give.

#include <gtest/gtest.h>

#include <string>

#include "pool/pool_state.h"
#include "tests/printing/recording_printer.h"
#include "tests/store/pool_test_support.h"
#include "tests/support/scoped_seam.h"

// Eleven people, among them Ann Lee leading with 120, two with 45 each (Bob Orr before
// Ed Mio), one with a name of 30 characters and one with no points.
PoolState ElevenLeadersPool();
// One hundred players; player p is on team 1 + (p - 1) div 5 and has p points; player
// 50 has a name of 30 characters and the players of team 1 are eliminated.
PoolState HundredScorersPool();
// Ann Lee with three picks (Wayne Gretzky, Patrick Roy, Al) and 57 points, every
// category enabled; Bob Orr, who shares Al.
PoolState PersonPool();

// PersonPool with bytes patched into its names that the program's own entry never
// takes, as in a pool file it did not write: ESC and BEL in Ann's name (a terminal's
// title sequence), form feed and CR in Bob's, byte 255 in the player Al's and his picks.
PoolState HostileNamesPool();
// The names of HostileNamesPool as they must be printed.
inline constexpr const char* kPrintedHostileNames[] = {"?]2;Owned?Ann Lee", "Bob?Orr?", "Al?"};
// Success when the bytes are made of characters 32 to 126 and CR LF pairs alone.
::testing::AssertionResult OnlyPlainLines(const std::string& bytes);

// The bytes of tests/printing/expected/<name>.
std::string ExpectedReport(const std::string& name);

class PrintingTest : public PoolFilesTest {
 protected:
  RecordingPrinter printer;

 private:
  ScopedPrinterDevice installed_{printer};
};
