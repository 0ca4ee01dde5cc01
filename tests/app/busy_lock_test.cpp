// Another program holding the pool's lock at Load and at Quit: the wait is shown on row 25
// and put back when it ends, keys typed during it are not taken as the answer to the
// failure message, and a save at Quit reaches the disk once the other program is done.

#include <gtest/gtest.h>
#include <sys/file.h>

#include <string>

#include "app/main_menu.h"
#include "pool/pool_state.h"
#include "tests/app/app_fixture.h"
#include "tests/store/faulty_file_ops.h"

namespace {

constexpr const char* kNotice = "Pool files in use by another program.  Waiting...";
constexpr int kNoticeEnd = 50;  // the notice stands in columns 2 to 50 of row 25

// How many frames were presented with the notice on row 25, each yellow on red; -1 when one
// of them shows it in other colours.
int NoticeFrames(const HeadlessBackend& backend) {
  int found = 0;
  for (const ScreenBuffer& frame : backend.PresentedFrames())
    if (RowText(frame, 25, 2, kNoticeEnd) == kNotice) {
      if (!ShowsMessage(frame, {25, 2, kNotice, {14, 4}})) return -1;
      ++found;
    }
  return found;
}

// The one frame presented with the notice on row 25, yellow on red; null for none.
const ScreenBuffer* NoticeFrame(const HeadlessBackend& backend) {
  if (NoticeFrames(backend) != 1) return nullptr;
  for (const ScreenBuffer& frame : backend.PresentedFrames())
    if (RowText(frame, 25, 2, kNoticeEnd) == kNotice) return &frame;
  return nullptr;
}

class BusyLockTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    backend.RecordScreens();
  }
  FaultyFileOps files;  // the real calls, with pauses that take no time
};

struct BusyAt {
  const char* what;
  bool updated;         // a pool changed in this run, else one saved on disk to load
  int item;             // the main menu's key
  const char* message;  // once the wait is given up
  int waitMilliseconds;
  int waits;  // a Quit given up brings the menu back, and is given up again before the run ends
};

const BusyAt kBusyAt[] = {
    {"Load", false, '1', "Error while reading. Please check drive.", 10000, 1},
    {"Quit", true, '9', "Error while saving. Please check drive.", 30000, 2},
};

class BusyThroughout : public BusyLockTest, public ::testing::WithParamInterface<BusyAt> {};

TEST_P(BusyThroughout, TheMessageStaysUntilAKeyPressedAfterItAppeared) {
  const BusyAt& row = GetParam();
  if (row.updated) {
    thePool = SmallPool();
    NotePoolInMemory();
    NotePoolChanged();
  } else {
    SaveOnDisk(SmallPool());
  }
  const auto before = DirectoryContents();
  const HeldLock other(LOCK_EX);
  backend.AddKeys({row.item});
  if (row.updated) backend.AddKeys({'q'});     // the exit screen's key, before the save
  backend.AddKeys({'a', kKeyEnter, kKeyEsc});  // typed during the wait
  backend.AddIdle(1);
  backend.AddKeys({'x'});
  backend.AddKeys({'9', 'q'});
  if (row.updated) {
    backend.AddIdle(1);
    backend.AddKeys({'y'});  // the second message, with nothing changed since: the run ends
  }
  const ScopedFileOps installed(files);
  RunMainMenu();

  EXPECT_EQ(files.pausedMilliseconds, row.waitMilliseconds * row.waits);
  const ScreenBuffer& message = backend.ScreenAtKey('x');
  EXPECT_TRUE(ShowsMessage(message, {25, 2, row.message, {14, 4}}));
  const ScreenBuffer& beforeTheWait = backend.ScreensAtKeys()[row.updated ? 1 : 0].screen;
  EXPECT_EQ(RowText(message, 25, 42, 80), RowText(beforeTheWait, 25, 42, 80))
      << "the notice is put back before the message";
  EXPECT_EQ(NoticeFrames(backend), row.waits) << "shown once in each wait";
  EXPECT_EQ(DirectoryContents(), before);
  EXPECT_FALSE(row.updated == false && poolInMemory);
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(App, BusyThroughout, ::testing::ValuesIn(kBusyAt), NamedByWhat());

TEST_F(BusyLockTest, TheSaveAtQuitReachesTheDiskOnceTheOtherProgramIsDone) {
  thePool = SmallPool();
  NotePoolInMemory();
  NotePoolChanged();
  HeldLock other(LOCK_EX);
  files.meanwhileBefore = 100;  // some 2 s into the wait
  files.meanwhile = [&] { other.Release(); };
  backend.AddKeys({'9', 'q'});
  const ScopedFileOps installed(files);
  RunMainMenu();

  EXPECT_GT(files.pausedMilliseconds, 500);
  EXPECT_LT(files.pausedMilliseconds, 2000);
  ASSERT_NE(NoticeFrame(backend), nullptr);
  EXPECT_EQ(RowText(TheScreen(), 25), RowText(backend.ScreenAtKey('q'), 25))
      << "the exit screen as it was before the wait";
  EXPECT_EQ(PoolFilesOnDisk(), FilesOf(SmallPool()));
}

TEST_F(BusyLockTest, AShortWaitShowsNothing) {
  SaveOnDisk(SmallPool());
  HeldLock other(LOCK_EX);
  files.meanwhileBefore = 20;  // some 160 ms into the wait
  files.meanwhile = [&] { other.Release(); };
  backend.AddKeys({'1', '9', 'q'});
  const ScopedFileOps installed(files);
  RunMainMenu();

  EXPECT_GT(files.pausedMilliseconds, 0);
  EXPECT_EQ(NoticeFrame(backend), nullptr);
  EXPECT_TRUE(poolInMemory);
  EXPECT_TRUE(thePool == SmallPool());
}

}  // namespace
