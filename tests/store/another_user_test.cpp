// A pool in a directory the user cannot write (read-only media, a backup, another user's
// folder), loaded by a real user who lacks the rights: when the tests run as root, whose
// rights would let it write anywhere, the loader runs as the user nobody.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "season/generations.h"
#include "store/pool_image.h"
#include "store/save_protocol.h"
#include "tests/store/pool_test_support.h"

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
  std::string RunLoader(const char* mode, const std::string& folder = ".") const {
    const std::string asOther = geteuid() == 0 ? "setpriv --reuid=" + std::to_string(kNobody) +
                                                     " --regid=" + std::to_string(kNobody) +
                                                     " --clear-groups -- "
                                               : "";
    FILE* output = popen(
        (asOther + (loaderDirectory_ / "load_here").string() + " " + mode + " " + folder + " 2>&1")
            .c_str(),
        "r");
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
  // Told as what it is; the menu's Load shows it as its read error.
  EXPECT_EQ(RunLoader("load"), "SaveUnfinished\n");
}

fs::perms ModeOf(const fs::path& path) {
  return fs::symlink_status(path).permissions() & fs::perms::mask;
}

// What the history keeps beside the pool shows no one what the pool files do not: the
// copies take the files' modes, the generation's folder is no wider than the pool's.
TEST_F(AnotherUserTest, TheHistoryShowsNoOneWhatThePoolFilesDoNot) {
  const fs::perms privately = fs::perms::owner_read | fs::perms::owner_write;
  for (const char* part : kPoolFileNames) fs::permissions(part, privately);
  GenerationRequest update;
  update.kind = GenerationKind::Update;
  thePool.players[1].stats[StatCategory::Goals] = 4;
  ASSERT_TRUE(WritePoolFilesInHistory(update));
  const std::vector<fs::path> generations = HistoryEntries();
  EXPECT_EQ(ModeOf(fs::path("history") / kNewestHintName), privately);
  ASSERT_EQ(generations.size(), 2u) << "the pool found, then the one saved";
  const fs::perms poolFolder = ModeOf(".");
  EXPECT_EQ(ModeOf("history") & ~poolFolder, fs::perms::none);
  for (const fs::path& generation : generations) {
    SCOPED_TRACE(generation.string());
    EXPECT_EQ(ModeOf(generation) & ~poolFolder, fs::perms::none);
    for (const char* part : kPoolFileNames) EXPECT_EQ(ModeOf(generation / part), privately);
    EXPECT_EQ(ModeOf(generation / "generation.txt"), privately);
    if (geteuid() == 0) {
      EXPECT_EQ(RunLoader("load", generation.string()).substr(0, 6), "NoPool")
          << "another user reads none of the copies";
    }
  }
}

// A pool file write-protected in a folder its user may write is not replaced: the save
// fails before anything is written. The superuser, whom no mode holds back, saves.
TEST_F(AnotherUserTest, AWriteProtectedPoolFileIsNotReplaced) {
  if (geteuid() == 0) {
    // The folder and its files the other user's own.
    ASSERT_EQ(chown(".", kNobody, kNobody), 0);
    for (const char* part : kPoolFileNames) ASSERT_EQ(chown(part, kNobody, kNobody), 0);
  } else {
    fs::permissions(".", fs::perms::owner_write, fs::perm_options::add);
  }
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (int protectedFile = 0; protectedFile < kPartCount; ++protectedFile) {
    SCOPED_TRACE(kPoolFileNames[protectedFile]);
    for (const char* part : kPoolFileNames)
      fs::permissions(part, part == kPoolFileNames[protectedFile]
                                ? readOnly
                                : readOnly | fs::perms::owner_write);
    struct stat before;
    ASSERT_EQ(stat(kPoolFileNames[protectedFile], &before), 0);
    const auto files = DirectorySnapshot();
    EXPECT_EQ(RunLoader("save"), "Failed\n");
    EXPECT_EQ(DirectorySnapshot(), files);
    struct stat after;
    ASSERT_EQ(stat(kPoolFileNames[protectedFile], &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, not a new one";
  }
  if (geteuid() == 0) {
    thePool.players[1].stats[StatCategory::Goals] = 4;
    EXPECT_TRUE(WritePoolFiles());
    EXPECT_TRUE(PoolFilesOnDisk() == FilesOf(thePool));
    EXPECT_EQ(ModeOf(kPoolFileNames[kPartCount - 1]), readOnly) << "its mode kept";
  }
}

}  // namespace
