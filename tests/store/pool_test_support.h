#pragma once
// What the pool tests share: pools to save, the load and save as the program makes them,
// a fresh directory for every test, whole files as bytes, and a check of the one-line
// messages of loading and saving.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/load_pool.h"
#include "pool/pool_state.h"
#include "tests/support/toolkit_fixture.h"

using Bytes = std::vector<uint8_t>;

inline const char* const kPoolFileNames[] = {"PART1.PLX", "PART2.PLX", "PART3.PLX", "PART4.PLX"};
inline const std::vector<std::string> kJustThePoolFiles = {"PART1.PLX", "PART2.PLX", "PART3.PLX",
                                                           "PART4.PLX"};
inline const char* const kLockFileName = "PLX.LOCK";

// 30 people with 20 picks and 600 players: every field of every slot non-zero, values
// different from slot to slot, negative ones among them, and junk after every name.
PoolState FullPool();
// 2 people with 3 picks each, sharing one player.
PoolState SmallPool();

Bytes ReadWholeFile(const std::string& name);
void WriteWholeFile(const std::string& name, const Bytes& bytes);
// The four pool files as they are on disk (empty for a missing one).
std::vector<Bytes> PoolFilesOnDisk();
// The four files the pool is saved as.
std::vector<Bytes> FilesOf(const PoolState& pool);
// The names in the current directory, sorted, but for the lock file: any load or save
// leaves that behind.
std::vector<std::string> DirectoryListing();
// The same names, each with what it is: the bytes of a regular file, the target of a
// symbolic link, or just its kind; found without opening anything but regular files.
std::map<std::string, std::string> DirectorySnapshot();
// What a history folder holds, but for the hint of its newest generation: the generations,
// and whatever temporaries are there.
std::vector<std::filesystem::path> HistoryEntries(const std::filesystem::path& history = "history");

// The season's generations in history/, oldest first: each one's kind and whether its
// four copies are byte for byte the pool files on disk now.
struct KeptGeneration {
  std::string kind;
  bool holdsLivePool = false;
  bool operator==(const KeptGeneration&) const = default;
};
std::vector<KeptGeneration> GenerationsKept();
// The program's saves as the menu and the end of a run make them (its load is the menu's
// own LoadPool), for the tests of what lands on disk and what the user is told:
// - SavePool: thePool saved, or the save error shown; true when saved.
// - WritePoolFiles: thePool saved without a screen, waiting for the lock as SavePool does.
// - WritePoolFilesInHistory: the same, the pool kept in the history as that kind of save.
bool SavePool();
bool WritePoolFiles();
struct GenerationRequest;
bool WritePoolFilesInHistory(const GenerationRequest& keep);
// The pool saved as the season's first generation, a setup's, then loaded by the menu's
// Load: a run that has a pool of the season in memory. True when it is.
bool LoadSeasonSetUpWith(const PoolState& pool);

// A handle of the test's own on the lock file (made when missing), locked as asked, as
// another program's would be, until Release or the end of the guard.
class HeldLock {
 public:
  explicit HeldLock(int operation);
  ~HeldLock() { Release(); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  void Release();

 private:
  int file_;
};

// Runs every test in a new empty directory of its own, from a fresh run.
class PoolFilesTest : public ToolkitTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The screen at the only key taken shows the text at column 2 of row 25, yellow on red.
  void ExpectOneMessage(std::string_view text);
  // A load shows the read error, and leaves the pool in memory and every file in the
  // directory as they were.
  void ExpectLoadRefusedTouchingNothing();

 private:
  std::filesystem::path startDirectory_;
  std::filesystem::path testDirectory_;
};
