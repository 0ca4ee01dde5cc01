/*
 * Tests the file printer, first by itself on an ordinary LPT1.TXT, then through the printer menu
 * with something odd under that name. File names are relative, so the current directory matters:
 * the odd file is made from the test's folder, and the menu then runs inside the pool's folder. A
 * case ends either as not ready, with the menu simply back, or with the printing error. In both,
 * the folder beside the pool must stay unchanged.
 */
#include "printing/printer_device.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "printing/printer_menu.h"
#include "tests/printing/printing_fixture.h"
#include "tests/support/case_name.h"
#include "ui/keys.h"

namespace {

namespace fs = std::filesystem;

using FilePrinterTest = PoolFilesTest;

std::string FileText(const std::string& name) {
  const Bytes bytes = ReadWholeFile(name);
  return std::string(bytes.begin(), bytes.end());
}

TEST_F(FilePrinterTest, IsReadyWithoutLeavingAFileBehind) {
  FilePrinter file;
  EXPECT_EQ(file.Status(), kPrinterReady);
  EXPECT_TRUE(DirectoryListing().empty());
}

TEST_F(FilePrinterTest, AppendsToWhatIsThereAndHandsEveryWriteOverAtOnce) {
  WriteWholeFile("LPT1.TXT", {'o', 'l', 'd', '\r', '\n'});
  FilePrinter file;
  EXPECT_EQ(file.Status(), kPrinterReady);
  file.BeginReport("leaders");
  EXPECT_TRUE(file.Write("new"));
  // The file is read while the report is still open. Text held back in a buffer would be missing
  // here, and the file would still hold only the old line.
  EXPECT_EQ(FileText("LPT1.TXT"), "old\r\nnew") << "before the report ends";
  EXPECT_TRUE(file.Write("\r\n"));
  EXPECT_TRUE(file.FinishReport());
  file.BeginReport("scorers");
  EXPECT_TRUE(file.Write("next\r\n"));
  EXPECT_TRUE(file.FinishReport());
  EXPECT_EQ(FileText("LPT1.TXT"), "old\r\nnew\r\nnext\r\n");
}

// The test's directory holds the pool's folder, where the program runs, and a folder
// beside it that a printer file could point into.
class OddPrinterFile {
 public:
  // Absolute, so that the unmount in the destructor finds the folder whatever the current
  // directory is by then.
  OddPrinterFile() : pool_(fs::absolute("pool")) {
    fs::create_directory(pool_);
    fs::create_directory("outside");
    WriteWholeFile("outside/profile", {'k', 'e', 'p', 't', '\n'});
  }
  ~OddPrinterFile() {
    if (reader_ >= 0) close(reader_);
    // A lazy detach succeeds even while the folder is still in use, for example as the current
    // directory.
    if (mounted_) umount2(pool_.c_str(), MNT_DETACH);
  }
  // A copy would close the reader and unmount the folder a second time.
  OddPrinterFile(const OddPrinterFile&) = delete;
  OddPrinterFile& operator=(const OddPrinterFile&) = delete;

  // With no reader, a blocking open for writing waits until one comes, and a non-blocking one
  // fails at once with ENXIO.
  void Fifo() { ASSERT_EQ(mkfifo("pool/LPT1.TXT", 0600), 0); }
  // A reader holds the FIFO open and never reads, and the pipe is already full: any
  // write to it would wait.
  void FifoNeverRead() {
    Fifo();
    // The reader has to come first, because a non-blocking open for writing fails while nobody
    // reads. Keeping it open in reader_ also keeps the pipe's contents after the filler is closed.
    reader_ = open("pool/LPT1.TXT", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader_, 0);
    const int filler = open("pool/LPT1.TXT", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'f');
    // On a full pipe a non-blocking write returns -1 instead of waiting, which ends the loop.
    while (write(filler, block.data(), block.size()) > 0) {
    }
    close(filler);
  }
  // A relative target resolves from the link's own folder, so ../outside leads from pool to the
  // folder beside it.
  void Link(const char* target) { ASSERT_EQ(symlink(target, "pool/LPT1.TXT"), 0); }
  // The pool's folder on a file system of its own, filled to the last byte.
  void FullDisk() {
    if (geteuid() != 0) GTEST_SKIP() << "a small file system of its own needs root";
    ASSERT_EQ(mount("tmpfs", "pool", "tmpfs", 0, "size=64k"), 0) << std::strerror(errno);
    // Set only once the mount has succeeded, so the destructor never unmounts a folder that was
    // not mounted.
    mounted_ = true;
    const int filler = open("pool/filler", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'f');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    close(filler);
  }

 private:
  const fs::path pool_;
  int reader_ = -1;
  bool mounted_ = false;
};

struct OddFileCase {
  const char* what;
  std::function<void(OddPrinterFile&)> make;
  bool printError;  // the printer was ready and then refused the report
};

// The full disk is the one case where the printer answers ready, since the lack of room shows only
// when data is written.
const std::vector<OddFileCase> kOddFiles = {
    {"fifo with no reader", [](OddPrinterFile& f) { f.Fifo(); }, false},
    {"fifo never read", [](OddPrinterFile& f) { f.FifoNeverRead(); }, false},
    {"symlink to a file", [](OddPrinterFile& f) { f.Link("../outside/profile"); }, false},
    {"dangling symlink", [](OddPrinterFile& f) { f.Link("../outside/planted"); }, false},
    {"directory", [](OddPrinterFile&) { fs::create_directory("pool/LPT1.TXT"); }, false},
    {"full disk", [](OddPrinterFile& f) { f.FullDisk(); }, true},
};

class OddPrinterFileTest : public PoolFilesTest,
                           public ::testing::WithParamInterface<OddFileCase> {};

// The scorers report, the longest, is chosen: it is more than a FIFO's buffer holds.
TEST_P(OddPrinterFileTest, IsNotReadyOrTheReportFailsAtOnceAndNothingIsWrittenOutside) {
  OddPrinterFile odd;
  GetParam().make(odd);
  // A skip inside FullDisk leaves only that function, so the test has to return here itself.
  if (IsSkipped()) return;
  const fs::path before = fs::current_path();
  fs::current_path("pool");
  // A snapshot covers the current directory, so this steps into the other folder and back before
  // the pool's own snapshot is taken.
  const auto outsideBefore = [] {
    fs::current_path("../outside");
    auto snapshot = DirectorySnapshot();
    fs::current_path("../pool");
    return snapshot;
  }();
  const auto poolBefore = DirectorySnapshot();

  thePool = HundredScorersPool();
  FilePrinter file;
  ScopedPrinterDevice installed(file);
  const bool printError = GetParam().printError;
  // Only the error message takes the x; without a message it would go to the menu as a stray key.
  if (printError)
    backend.AddKeys({'2', 'x', kKeyEsc});
  else
    backend.AddKeys({'2', kKeyEsc});
  PrinterMenu();

  const ScreenBuffer& back = backend.ScreenAtKey(kKeyEsc);
  EXPECT_EQ(RowText(back, 10, 24, 54), "F2    Print Top Scoring Players");
  EXPECT_EQ(backend.KeysLeft(), 0u);
  if (printError) {
    EXPECT_TRUE(ShowsMessage(backend.ScreenAtKey('x'),
                             {25, 2, "Error while printing. Please check printer.", {14, 4}}));
  } else {
    EXPECT_EQ(RowText(back, 25, 1, 80), std::string(80, '\xb1')) << "no message on row 25";
    // Compared only in this branch, because after a print error LPT1.TXT may already have been
    // created.
    EXPECT_EQ(DirectorySnapshot(), poolBefore) << "nothing was sent";
  }
  fs::current_path("../outside");
  EXPECT_EQ(DirectorySnapshot(), outsideBefore);
  fs::current_path(before);
}

INSTANTIATE_TEST_SUITE_P(PrinterFiles, OddPrinterFileTest, ::testing::ValuesIn(kOddFiles),
                         NamedByWhat{});

}  // namespace
