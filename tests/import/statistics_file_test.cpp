// A statistics file read from disk: its digest as sha256sum writes it, and one refusal
// naming it for each thing that is not a file to read, none of them waiting.

#include "import/statistics_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/case_name.h"

namespace fs = std::filesystem;

namespace {

class StatisticsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "pucktally-statistics-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  GivenFile Named(const std::string& name) { return {name, (folder_ / name).string()}; }
  std::string Refusal(const std::string& name) {
    const auto read = ReadStatisticsFile(Named(name));
    const std::string* refusal = std::get_if<std::string>(&read);
    return refusal ? *refusal : "read";
  }

  fs::path folder_;
};

TEST_F(StatisticsFileTest, GivesTheBytesAndTheirDigestAsSha256sumWritesIt) {
  std::ofstream(folder_ / "abc.csv") << "abc";
  const auto read = ReadStatisticsFile(Named("abc.csv"));
  ASSERT_TRUE(std::holds_alternative<StatisticsFile>(read));
  const StatisticsFile& file = std::get<StatisticsFile>(read);
  EXPECT_EQ(file.bytes, (std::vector<uint8_t>{'a', 'b', 'c'}));
  // The digest of "abc" that the hash's own standard gives.
  EXPECT_EQ(file.digest, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(file.file.name, "abc.csv");
}

TEST_F(StatisticsFileTest, AnEmptyFileIsReadAndHasTheEmptyDigest) {
  std::ofstream(folder_ / "empty.csv");
  const auto read = ReadStatisticsFile(Named("empty.csv"));
  ASSERT_TRUE(std::holds_alternative<StatisticsFile>(read));
  EXPECT_EQ(std::get<StatisticsFile>(read).digest,
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(StatisticsFileTest, WhatIsNoFileToReadIsRefusedNamingIt) {
  fs::create_directory(folder_ / "folder");
  ASSERT_EQ(mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  // Sparse: one byte past the bound without writing 64 MiB.
  { std::ofstream(folder_ / "huge.csv"); }
  fs::resize_file(folder_ / "huge.csv", kStatisticsFileBound + 1);
  std::ofstream(folder_ / "bound.csv");
  fs::resize_file(folder_ / "bound.csv", kStatisticsFileBound);
  EXPECT_EQ(Refusal("missing.csv"), "missing.csv: No such file or directory");
  EXPECT_EQ(Refusal("folder"), "folder: Is a directory");
  EXPECT_EQ(Refusal("fifo"), "fifo: not a regular file");
  EXPECT_EQ(Refusal("huge.csv"), "huge.csv: larger than 64 MiB");
  EXPECT_EQ(Refusal("bound.csv"), "read");
}

}  // namespace
