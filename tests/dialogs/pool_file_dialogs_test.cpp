// What the user is told of a load or save that did not happen: one message at column 2 of
// row 25, yellow on red, taken away by a key pressed after it appeared, never by one typed
// while the program waited for another program's lock.

#include "dialogs/pool_file_dialogs.h"

#include <gtest/gtest.h>
#include <sys/file.h>

#include <filesystem>
#include <optional>
#include <string>

#include "store/pool_image.h"
#include "pool/pool_state.h"
#include "store/save_protocol.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"

namespace {

enum class Spoil { NoPool, TruncatedFile, HeldLock, BrokenDisk };

struct Problem {
  const char* what;
  bool load;  // else a save
  Spoil spoil;
  const char* message;
};

const Problem kProblems[] = {
    {"NoPoolToLoad", true, Spoil::NoPool, "No Hockey Pool has been previously saved!!!"},
    {"ADamagedPool", true, Spoil::TruncatedFile, "Error while reading. Please check drive."},
    {"ALoadKeptWaiting", true, Spoil::HeldLock, "Error while reading. Please check drive."},
    {"ASaveOnABrokenDisk", false, Spoil::BrokenDisk, "Error while saving. Please check drive."},
    {"ASaveKeptWaiting", false, Spoil::HeldLock, "Error while saving. Please check drive."},
};

class PoolFileDialogs : public PoolFilesTest, public ::testing::WithParamInterface<Problem> {};

TEST_P(PoolFileDialogs, ShowOneMessageThatAKeyTypedAfterItTakesAway) {
  const Problem& row = GetParam();
  thePool = SmallPool();
  if (row.spoil != Spoil::NoPool) {
    ASSERT_TRUE(WritePoolFiles());
  }
  if (row.spoil == Spoil::TruncatedFile) std::filesystem::resize_file("PART4.PLX", 100);
  std::optional<HeldLock> other;
  if (row.spoil == Spoil::HeldLock) other.emplace(LOCK_EX);
  FaultyFileOps files;  // pauses that take no time
  if (row.spoil == Spoil::BrokenDisk) files.stopAfter = 0;
  backend.RecordScreens();
  if (row.spoil == Spoil::HeldLock) backend.AddKeys({'a', kKeyEnter});  // typed during the wait
  backend.AddIdle(1);
  backend.AddKeys({'x'});
  const auto before = DirectorySnapshot();

  PoolState loaded = FullPool();
  const bool done = Through(files, [&] {
    return row.load ? LoadPoolShowingProblems(loaded).has_value()
                    : SavePoolShowingProblems(kSaveLockWaitMilliseconds);
  });

  EXPECT_FALSE(done);
  EXPECT_EQ(backend.KeysLeft(), 0u);
  const ScreenBuffer& message = backend.ScreenAtKey('x');
  const CellsLook blank = Cells(" ", {7, 0});
  EXPECT_TRUE(ShowsMessage(message, {25, 2, row.message, {14, 4}}, blank, blank));
  EXPECT_EQ(Row(25), std::string(kScreenColumns, ' ')) << "the message is taken off again";
  EXPECT_TRUE(loaded == FullPool()) << "what was to be loaded into stays as it was";
  EXPECT_EQ(DirectorySnapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PoolFileDialogs, ::testing::ValuesIn(kProblems), NamedByWhat());

TEST_F(PoolFileDialogs, ALoadThatFindsThePoolShowsNothing) {
  thePool = SmallPool();
  ASSERT_TRUE(WritePoolFiles());
  thePool = PoolState{};
  PoolState loaded;
  const std::optional<PoolFingerprints> read = LoadPoolShowingProblems(loaded);
  ASSERT_TRUE(read);
  EXPECT_TRUE(loaded == SmallPool());
  PoolImage image;
  EncodePool(SmallPool(), image);
  EXPECT_EQ(*read, FingerprintsOf(image)) << "the fingerprints of the files loaded";
  EXPECT_EQ(backend.KeysTaken(), 0u);
}

}  // namespace
