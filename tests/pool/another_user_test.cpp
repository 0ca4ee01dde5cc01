// A pool in a directory the user cannot write (read-only media, a backup, another user's
// folder), loaded by a real user who lacks the rights: when the tests run as root, whose
// rights would let it write anywhere, the loader runs as the user nobody.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "pool/pool_image.h"
#include "pool/save_protocol.h"
#include "tests/pool/pool_test_support.h"

#ifndef LOAD_HERE
#error "LOAD_HERE names the loader program"
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kNobody = 65534;

std::string Fingerprints(const PoolState& pool) {
  PoolImage image;
  EncodePool(pool, image);
  std::string text;
  char hex[20];
  for (uint64_t fingerprint : FingerprintsOf(image)) {
    std::snprintf(hex, sizeof hex, " %016llx", static_cast<unsigned long long>(fingerprint));
    text += hex;
  }
  return text;
}

class AnotherUserTest : public PoolFilesTest {
 protected:
  void SetUp() override {
    PoolFilesTest::SetUp();
    thePool = SmallPool();
    ASSERT_TRUE(WritePoolFiles());
    fs::remove(kLockFileName);  // a pool copied without it
    // The loader where the other user may run it, but not in the pool's directory.
    std::string pattern = (fs::temp_directory_path() / "pucktally-loader-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    loaderDirectory_ = pattern;
    fs::copy_file(LOAD_HERE, loaderDirectory_ / "load_here");
    LetOthersIn(loaderDirectory_);
    LetOthersIn(fs::current_path());
  }
  void TearDown() override {
    fs::permissions(fs::current_path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(loaderDirectory_);
    PoolFilesTest::TearDown();
  }

  // Readable and searchable by everyone, writable by its owner only; with a user of our
  // own, whose own folder it is, the writing bit goes too.
  static void LetOthersIn(const fs::path& directory) {
    const fs::perms mode =
        geteuid() == 0 ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_exec;
    fs::permissions(directory, mode | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  }

  // What the loader prints, run as a user who cannot write the pool's directory.
  std::string RunLoader(const char* mode) const {
    const std::string asOther = geteuid() == 0 ? "setpriv --reuid=" + std::to_string(kNobody) +
                                                     " --regid=" + std::to_string(kNobody) +
                                                     " --clear-groups -- "
                                               : "";
    FILE* output = popen(
        (asOther + (loaderDirectory_ / "load_here").string() + " " + mode + " 2>&1").c_str(), "r");
    EXPECT_NE(output, nullptr);
    std::string text;
    char buffer[256];
    while (output != nullptr && std::fgets(buffer, sizeof buffer, output) != nullptr)
      text += buffer;
    if (output != nullptr) {
      EXPECT_EQ(pclose(output), 0) << text;
    }
    return text;
  }

  fs::path loaderDirectory_;
};

TEST_F(AnotherUserTest, LoadsThePoolWritingNothing) {
  const auto before = DirectorySnapshot();
  EXPECT_EQ(RunLoader("save"), "Failed\n") << "the directory is not the loader's to write";
  EXPECT_EQ(RunLoader("load"), "Loaded" + Fingerprints(SmallPool()) + "\n");
  EXPECT_EQ(DirectorySnapshot(), before);
  EXPECT_FALSE(fs::exists(kLockFileName));
}

TEST_F(AnotherUserTest, AnUnfinishedSaveThereIsAReadError) {
  WriteWholeFile("PLX.COMMIT", Bytes(32, 0));
  EXPECT_EQ(RunLoader("load"), "Damaged\n");
}

}  // namespace
