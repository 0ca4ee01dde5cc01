// What every companion command writes alike: its version, and the one line of a complaint.

#include "cli/command_shell.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/complaint.h"

namespace {

TEST(VersionText, IsTheNameAndTheProgramsVersion) {
  EXPECT_EQ(VersionText("pucktally-history"), "pucktally-history (Pucktally) 2.0\n");
  EXPECT_EQ(VersionText("pucktally-standings"), "pucktally-standings (Pucktally) 2.0\n");
}

TEST(ComplaintLine, IsOneLineOfSafeText) {
  EXPECT_EQ(ComplaintLine("pucktally-history", "unknown team 'X'"),
            "pucktally-history: unknown team 'X'\n");
  // A line feed or an escape in a word of the command line neither ends the line nor
  // reaches the terminal.
  EXPECT_EQ(ComplaintLine("pucktally-standings", "unknown option '--a\nb\x1b[2J'"),
            "pucktally-standings: unknown option '--a?b?[2J'\n");
}

TEST(Complain, WritesTheLineAndReturnsTheStatus) {
  NameTheCommand("pucktally-test");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Complain("the pool could not be saved", "No space left on device", kCommandFailed),
            kCommandFailed);
  EXPECT_EQ(Complain("nothing to undo", kCommandRefused), kCommandRefused);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "pucktally-test: the pool could not be saved: No space left on device\n"
            "pucktally-test: nothing to undo\n");
}

TEST(RefuseCommandLine, SaysWhereTheUsageIs) {
  NameTheCommand("pucktally-test");
  testing::internal::CaptureStderr();
  EXPECT_EQ(RefuseCommandLine("pucktally-test", "unknown option '--x'"), kCommandRefused);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "pucktally-test: unknown option '--x' (see pucktally-test --help)\n");
}

}  // namespace
