/*
 * Builds the pools the tests save, drives the program's own save and load on the global thePool,
 * and reads back what landed on disk. File names are relative, so all of it works on the current
 * directory, which the fixture switches to a new temporary one before a test and leaves and
 * deletes afterwards. The fixture also records the screen at every key taken, and the message
 * checks rely on that record.
 */
#include "tests/store/pool_test_support.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

#include "dialogs/pool_file_dialogs.h"
#include "season/generations.h"
#include "season/season_save.h"
#include "store/file_ops.h"
#include "store/pool_files.h"
#include "store/pool_image.h"
#include "tests/support/pool_builder.h"

namespace {

// Non-zero, spread over the whole 16-bit range, different for different (a, b).
int16_t Value(int a, int b) {
  // For a and b from 0 up the remainder is 0 to 65520, so the result lies between -32760 and 32760
  // and fits 16 bits. Value(1, 1) is 112648 % 65521 - 32760 = 14367. A zero is turned into 1,
  // because a field that was lost would read as zero too.
  const int value = (a * 7919 + b * 104729) % 65521 - 32760;
  return static_cast<int16_t>(value == 0 ? 1 : value);
}

// A name of 1 to 30 characters, the bytes after it holding junk.
ShortName Name(const std::string& prefix, int number) {
  // The junk goes in first and the text is laid over it, so that the bytes behind the name are not
  // zero.
  ShortName name;
  for (int i = 0; i < kShortNameLength; ++i)
    name.characters[i] = static_cast<char>(33 + (number * 3 + i) % 90);
  std::string text = prefix + std::to_string(number);
  // The number sets the length: 12 gives 13 characters, "Person 12####", 29 gives the full 30, and
  // 30 gives a single "P".
  text.resize(1 + number % kShortNameLength, '#');
  name = text;
  return name;
}

}  // namespace

PoolState FullPool() {
  PoolState pool;
  pool.personCount = kMaxPersons;
  pool.picksPerPerson = kMaxPicks;
  pool.playerCount = kMaxPlayers;
  for (StatCategory category : kStorageOrder) {
    pool.rules.enabled[category] = true;
    pool.rules.weight[category] = static_cast<int16_t>(3 + static_cast<int>(category));
  }
  // Slots are filled from 1 up to and including the maximum, as the pool counts its records from
  // 1.
  for (int i = 1; i <= kMaxPersons; ++i) {
    PersonRecord& person = pool.persons[i];
    person.name = Name("Person ", i);
    for (int k = 1; k <= kMaxPicks; ++k) {
      // Runs from 21 to 620 without repeating, as k stays within 1 to kMaxPicks.
      person.picks[k] = Name("Pick ", i * kMaxPicks + k);
      person.pickTeams[k] = static_cast<int16_t>(1 + (i + k) % kTeamCount);
    }
    person.points = Value(i, 1);
  }
  for (int j = 1; j <= kMaxPlayers; ++j) {
    PlayerRecord& player = pool.players[j];
    player.name = Name("Player ", j);
    player.team = static_cast<int16_t>(1 + j % kTeamCount);
    // The second argument keeps the series apart: 1 for a person's points, 2 for a player's, above
    // 10 for the stats.
    for (StatCategory category : kStorageOrder)
      player.stats[category] = Value(j, 10 + static_cast<int>(category));
    player.active = true;
    player.points = Value(j, 2);
  }
  return pool;
}

// The picks below go by player number, that is by the order in which the players are added. Player
// 1, Ann Shared, is picked by both people; other tests count on these positions.
PoolState SmallPool() {
  PoolState pool;
  GivePoints(pool, StatCategory::Goals, 2);
  GivePoints(pool, StatCategory::Assists, 1);
  for (auto [name, team] :
       {std::pair{"Ann Shared", 5}, std::pair{"Bo One", 12}, std::pair{"Cy Two", 13},
        std::pair{"Di Three", 22}, std::pair{"Ed Four", 23}})
    AddPlayer(pool, name, team);
  const int alice = AddPerson(pool, "Alice");
  for (int player : {1, 2, 3}) AddPickOf(pool, alice, player);
  const int bob = AddPerson(pool, "Bob");
  for (int player : {1, 4, 5}) AddPickOf(pool, bob, player);
  return pool;
}

// A missing file and an empty one both give no bytes. Opening a pipe here would wait for a writer.
Bytes ReadWholeFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

void WriteWholeFile(const std::string& name, const Bytes& bytes) {
  std::ofstream file(name, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::vector<Bytes> PoolFilesOnDisk() {
  std::vector<Bytes> files;
  for (const char* name : kPoolFileNames) files.push_back(ReadWholeFile(name));
  return files;
}

// Uses the program's own encoder, so a match proves that the save wrote what was encoded, not that
// the layout is right.
std::vector<Bytes> FilesOf(const PoolState& pool) {
  PoolImage image;
  EncodePool(pool, image);
  std::vector<Bytes> files;
  for (int part = 0; part < kPartCount; ++part) {
    const auto bytes = image.Part(part);
    files.emplace_back(bytes.begin(), bytes.end());
  }
  return files;
}

std::vector<std::string> DirectoryListing() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.path().filename() != kLockFileName) names.push_back(entry.path().filename().string());
  // A directory is listed in no particular order, and callers compare with sorted lists.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::filesystem::path> HistoryEntries(const std::filesystem::path& history) {
  std::vector<std::filesystem::path> entries;
  for (const auto& entry : std::filesystem::directory_iterator(history))
    if (entry.path().filename() != kNewestHintName) entries.push_back(entry.path());
  return entries;
}

std::map<std::string, std::string> DirectorySnapshot() {
  std::map<std::string, std::string> snapshot;
  for (const std::string& name : DirectoryListing()) {
    // Looks at the link itself and not at its target, so a link to a pipe or an endless device is
    // noted by its target's name and not read.
    const std::filesystem::file_status status = std::filesystem::symlink_status(name);
    std::string& what = snapshot[name];
    if (std::filesystem::is_symlink(status)) {
      what = "link to " + std::filesystem::read_symlink(name).string();
    } else if (std::filesystem::is_regular_file(status)) {
      const Bytes bytes = ReadWholeFile(name);
      what = "file " + std::string(bytes.begin(), bytes.end());
    } else {
      what = "kind " + std::to_string(static_cast<int>(status.type()));
    }
  }
  return snapshot;
}

std::vector<KeptGeneration> GenerationsKept() {
  std::vector<KeptGeneration> kept;
  const auto season = ListSeason(RealFileOps());
  // A history that cannot be listed gives the same empty result as one without generations.
  if (!season) return kept;
  for (const StoredGeneration& generation : *season) {
    std::vector<Bytes> copies;
    for (const char* name : kPoolFileNames)
      copies.push_back(
          ReadWholeFile(std::string(kHistoryFolder) + "/" + generation.name + "/" + name));
    kept.push_back({generation.note ? std::string(KindWord(generation.note->kind)) : "unreadable",
                    copies == PoolFilesOnDisk()});
  }
  return kept;
}

// A flock lock belongs to the opened file, so this handle shuts out the program's even within one
// process. LOCK_NB makes a lock that cannot be had fail the test at once.
HeldLock::HeldLock(int operation)
    : file_(open(kLockFileName, O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) {
  EXPECT_GE(file_, 0);
  EXPECT_EQ(flock(file_, operation | LOCK_NB), 0);
}

// Closing the handle lets go of the lock. The -1 makes a second call, such as the destructor's
// after an early release, do nothing.
void HeldLock::Release() {
  if (file_ >= 0) close(file_);
  file_ = -1;
}

bool SavePool() { return SavePoolShowingProblems(kSaveLockWaitMilliseconds); }

bool WritePoolFilesInHistory(const GenerationRequest& keep) {
  return SaveWithGeneration(thePool, {kSaveLockWaitMilliseconds}, keep).saved.outcome ==
         SaveOutcome::Saved;
}

bool LoadSeasonSetUpWith(const PoolState& pool) {
  thePool = pool;
  GenerationRequest setup;
  setup.kind = GenerationKind::Setup;
  if (!WritePoolFilesInHistory(setup)) return false;
  // Emptied so that the pool in memory afterwards can have come from the files alone.
  thePool = PoolState{};
  LoadPool();
  return poolInMemory;
}

bool WritePoolFiles() {
  return SavePoolFiles(thePool, {kSaveLockWaitMilliseconds}).outcome == SaveOutcome::Saved;
}

void PoolFilesTest::SetUp() {
  // Loading and saving take a key or two, and their messages are what is checked.
  backend.RecordScreens();
  startDirectory_ = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "pucktally-pool-XXXXXX").string();
  // mkdtemp replaces the X's in the string itself, so the pattern holds the real name from here
  // on.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  testDirectory_ = pattern;
  std::filesystem::current_path(testDirectory_);
}

void PoolFilesTest::TearDown() {
  // Leaves the directory before deleting it, so that the process is not left in one that is gone.
  std::filesystem::current_path(startDirectory_);
  std::filesystem::remove_all(testDirectory_);
}

void PoolFilesTest::ExpectOneMessage(std::string_view text) {
  // Counts the keys taken since SetUp, so a test that took one earlier cannot use this check.
  ASSERT_EQ(backend.ScreensAtKeys().size(), 1u);
  EXPECT_TRUE(ShowsMessage(backend.ScreensAtKeys()[0].screen, {25, 2, text, {14, 4}}));
  EXPECT_EQ(Row(25), std::string(kScreenColumns, ' ')) << "the message is taken off again";
}

void PoolFilesTest::ExpectLoadRefusedTouchingNothing() {
  // The snapshot leaves out the lock file, which a load may make even when it refuses the pool.
  const auto filesBefore = DirectorySnapshot();
  const PoolState poolBefore = thePool;
  backend.AddKeys({'x'});
  LoadPool();
  ExpectOneMessage("Error while reading. Please check drive.");
  EXPECT_FALSE(poolInMemory);
  EXPECT_TRUE(thePool == poolBefore);
  EXPECT_EQ(DirectorySnapshot(), filesBefore);
}
