#include "printing/printer_device.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "printing/printer_menu.h"
#include "printing/printer_stream.h"
#include "tests/printing/printing_fixture.h"
#include "ui/keys.h"

namespace {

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
  EXPECT_EQ(FileText("LPT1.TXT"), "old\r\nnew") << "before the report ends";
  EXPECT_TRUE(file.Write("\r\n"));
  EXPECT_TRUE(file.FinishReport());
  file.BeginReport("scorers");
  EXPECT_TRUE(file.Write("next\r\n"));
  EXPECT_TRUE(file.FinishReport());
  EXPECT_EQ(FileText("LPT1.TXT"), "old\r\nnew\r\nnext\r\n");
}

TEST_F(FilePrinterTest, IsNotReadyWhenTheFileCannotBeOpenedForAppending) {
  std::filesystem::create_directory("LPT1.TXT");
  FilePrinter file;
  EXPECT_EQ(file.Status(), kPrinterFault);
  file.BeginReport("leaders");
  EXPECT_FALSE(file.Write("lost\r\n"));
}

TEST_F(FilePrinterTest, AFullDiskRefusesTheWrite) {
  ASSERT_EQ(symlink("/dev/full", "LPT1.TXT"), 0);
  FilePrinter file;
  EXPECT_EQ(file.Status(), kPrinterReady) << "the file opens; only writing fails";
  file.BeginReport("leaders");
  EXPECT_FALSE(file.Write("no room\r\n"));
  EXPECT_TRUE(file.FinishReport());
}

TEST_F(FilePrinterTest, AFullDiskInTheMenuShowsTheMessageAndTheMenuComesBack) {
  ASSERT_EQ(symlink("/dev/full", "LPT1.TXT"), 0);
  FilePrinter file;
  ScopedPrinterDevice installed(file);
  thePool = ElevenLeadersPool();
  backend.AddKeys({'1', 'x', kKeyEsc});
  PrinterMenu();
  EXPECT_EQ(RowText(backend.ScreenAtKey('x'), 25, 2, 44),
            "Error while printing. Please check printer.");
  EXPECT_EQ(RowText(backend.ScreenAtKey(kKeyEsc), 9, 24, 47), "F1    Print Pool Leaders");
  EXPECT_EQ(backend.KeysLeft(), 0u);
}

}  // namespace
