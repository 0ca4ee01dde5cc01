// Something other than a regular file under a pool file's name, a pipe or a device that
// a read could wait on for ever, is a damaged pool: the load says so at once and leaves
// everything as it is.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <tuple>

#include "pool/pool_state.h"
#include "store/pool_files.h"
#include "tests/store/pool_test_support.h"

namespace {

struct OddFile {
  const char* what;
  std::function<void(const std::string& name)> put;  // in the place of the file
};

const OddFile kOddFiles[] = {
    {"Pipe", [](const std::string& name) { ASSERT_EQ(mkfifo(name.c_str(), 0644), 0); }},
    {"CharacterDevice",
     [](const std::string& name) { ASSERT_EQ(symlink("/dev/zero", name.c_str()), 0); }},
    {"LinkToAPipe",
     [](const std::string& name) {
       ASSERT_EQ(mkfifo("pipe", 0644), 0);
       ASSERT_EQ(symlink("pipe", name.c_str()), 0);
     }},
};

class OddFileTest : public PoolFilesTest,
                    public ::testing::WithParamInterface<std::tuple<OddFile, int>> {
 protected:
  // A load that waits for ever ends the test run instead.
  void SetUp() override {
    PoolFilesTest::SetUp();
    alarm(10);
  }
  void TearDown() override {
    alarm(0);
    PoolFilesTest::TearDown();
  }
};

TEST_P(OddFileTest, IsRefusedAtOnceTouchingNothing) {
  const auto& [odd, part] = GetParam();
  thePool = SmallPool();
  ASSERT_TRUE(WritePoolFiles());
  ASSERT_EQ(unlink(kPoolFileNames[part]), 0);
  odd.put(kPoolFileNames[part]);
  thePool = PoolState{};
  ExpectLoadRefusedTouchingNothing();
}

INSTANTIATE_TEST_SUITE_P(Pool, OddFileTest,
                         ::testing::Combine(::testing::ValuesIn(kOddFiles), ::testing::Range(0, 4)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).what) + "AsPart" +
                                  std::to_string(std::get<1>(info.param) + 1);
                         });

}  // namespace
