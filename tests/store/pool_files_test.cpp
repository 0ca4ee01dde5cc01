/*
 * Checks saving and loading of the four pool files through the globals thePool, poolInMemory and
 * poolChanged, in a fresh directory per test. The layout is pinned from two sides: files built
 * byte by byte from tables must load to the values in those tables, and pools saved by the program
 * must come back after thePool has been emptied. The failure tests save a small pool, spoil a file
 * or make one file call fail, then load with a different, full pool in memory, so that a load that
 * stores anything before it fails shows up as a difference.
 */
#include "store/pool_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "pool/pool_state.h"
#include "pool/teams.h"
#include "store/pool_image.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"

namespace {

constexpr const char* kNoPool = "No Hockey Pool has been previously saved!!!";
constexpr const char* kReadError = "Error while reading. Please check drive.";

// A pool laid out byte by byte at the offsets of the file layout, apart from the
// program's encoder.
struct HandPerson {
  // Names and picks are shorter than the 31 bytes of their field, whose first byte is the length.
  // Picks need not be in the player table: Bob's third one is not.
  const char* name;
  const char* picks[3];
  int16_t pickTeams[3];
  int16_t points;
};
// The points are what the file says, not what the rules would give, so a load that recalculated
// them would be caught. Di Three's stats under kHandWeights come to 1 + 2 + 3 + 4 + 10 = 20, yet
// her file holds -32768. The two ends of the 16-bit range also show that the sign survives.
struct HandPlayer {
  const char* name;
  int16_t team;
  int16_t stats[kCategoryCount];  // storage order
  uint8_t active;
  int16_t points;
};
// People, picks per person, players, in file order. The three differ, so that counts read in the
// wrong order are noticed.
constexpr int16_t kHandCounts[3] = {2, 3, 4};
constexpr int16_t kHandWeights[kCategoryCount] = {1, 2, 0, 3, 0, 4, 10};
constexpr uint8_t kHandFlags[kCategoryCount] = {1, 7, 0, 1, 0, 1, 255};  // 7, 255: true
const HandPerson kHandPersons[2] = {
    {"Alice Able", {"Ann Shared", "Bo One", "Cy Two"}, {5, 12, 13}, -2},
    {"Bob", {"Ann Shared", "Di Three", "Zed Four Whose Name Is Thirty"}, {5, 22, 24}, 300}};
const HandPlayer kHandPlayers[4] = {{"Ann Shared", 5, {3, 4, 1, 0, 2, 0, 0}, 1, 11},
                                    {"Bo One", 12, {258, -300, 0, 0, 0, 0, 0}, 0, -342},
                                    {"Cy Two", 13, {0, 0, 0, 0, 0, 0, 12345}, 1, 32767},
                                    {"Di Three", 22, {1, 1, 1, 1, 1, 1, 1}, 1, -32768}};

// Low byte first, whatever the machine's own order. 258 is 0x0102 and goes down as 2, 1; -342 is
// 0xFEAA and goes down as AA, FE.
void Put16(Bytes& bytes, size_t at, int16_t value) {
  bytes[at] = static_cast<uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<uint8_t>((static_cast<uint16_t>(value) >> 8) & 0xFF);
}

// A length byte, then the characters. What lies behind them in the field keeps its junk, so the
// text must be at most 30 characters or it runs into the next field.
void PutName(Bytes& bytes, size_t at, std::string_view text) {
  bytes[at] = static_cast<uint8_t>(text.size());
  std::copy(text.begin(), text.end(), bytes.begin() + static_cast<long>(at) + 1);
}

// Junk in every byte without meaning: unused slots, picks and the ends of names. It is
// 1 to 29, and 0 or 1 for the active flags of unused slots, so that it is all valid
// and loads unchanged.
std::array<Bytes, 4> HandLaidFiles(const uint8_t (&flags)[kCategoryCount]) {
  // Part 1 is 3 counts and 7 weights of 2 bytes, 20 in all; part 2 is one byte per category. Part
  // 3 is 30 person slots of 693 bytes and part 4 is 600 player slots of 50, however few are in
  // use.
  std::array<Bytes, 4> files = {Bytes(20), Bytes(7), Bytes(20790), Bytes(30000)};
  for (Bytes* part : {&files[2], &files[3]})
    for (size_t i = 0; i < part->size(); ++i) (*part)[i] = static_cast<uint8_t>(1 + i * 37 % 29);
  // Has to follow the junk and come before the real players, whose own flags are written over the
  // first four slots below.
  for (size_t slot = 0; slot < 600; ++slot) files[3][50 * slot + 47] = slot % 2;
  for (int i = 0; i < 3; ++i) Put16(files[0], 2 * i, kHandCounts[i]);
  for (int c = 0; c < kCategoryCount; ++c) Put16(files[0], 6 + 2 * c, kHandWeights[c]);
  for (int c = 0; c < kCategoryCount; ++c) files[1][c] = flags[c];
  // People, picks and players count from 1 in the pool, while slots in the file start at offset 0,
  // hence the i - 1 and k - 1.
  for (int i = 1; i <= 2; ++i) {
    const HandPerson& person = kHandPersons[i - 1];
    const size_t slot = 693 * (i - 1);
    PutName(files[2], slot, person.name);
    // A person slot is the name at 0, twenty picks of 31 bytes from 31, twenty pick teams of 2
    // bytes from 651 and the points at 691. Pick 3 of person 2 thus starts at 693 + 93 = 786 and
    // its team at 693 + 655 = 1348.
    for (int k = 1; k <= 3; ++k) {
      PutName(files[2], slot + 31 * k, person.picks[k - 1]);
      Put16(files[2], slot + 651 + 2 * (k - 1), person.pickTeams[k - 1]);
    }
    Put16(files[2], slot + 691, person.points);
  }
  for (int j = 1; j <= 4; ++j) {
    const HandPlayer& player = kHandPlayers[j - 1];
    const size_t slot = 50 * (j - 1);
    // A player slot is the name at 0, the team at 31, seven stats from 33, the active flag at 47
    // and the points at 48.
    PutName(files[3], slot, player.name);
    Put16(files[3], slot + 31, player.team);
    for (int c = 0; c < kCategoryCount; ++c) Put16(files[3], slot + 33 + 2 * c, player.stats[c]);
    files[3][slot + 47] = player.active;
    Put16(files[3], slot + 48, player.points);
  }
  return files;
}

void PutFilesOnDisk(const std::array<Bytes, 4>& files) {
  for (int part = 0; part < 4; ++part) WriteWholeFile(kPoolFileNames[part], files[part]);
}

// Looks at the used slots alone, since the rest is junk. Table index c stands for the category
// numbered c + 1.
void ExpectHandLaidPool(const PoolState& pool) {
  EXPECT_EQ(pool.personCount, kHandCounts[0]);
  EXPECT_EQ(pool.picksPerPerson, kHandCounts[1]);
  EXPECT_EQ(pool.playerCount, kHandCounts[2]);
  for (int c = 0; c < kCategoryCount; ++c) {
    const auto category = static_cast<StatCategory>(c + 1);
    EXPECT_EQ(pool.rules.weight[category], kHandWeights[c]) << c;
    EXPECT_EQ(pool.rules.enabled[category], kHandFlags[c] != 0) << c;
  }
  for (int i = 1; i <= 2; ++i) {
    const HandPerson& expected = kHandPersons[i - 1];
    const PersonRecord& person = pool.persons[i];
    EXPECT_EQ(person.name.Text(), expected.name);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(person.picks[k].Text(), expected.picks[k - 1]) << i << "/" << k;
      EXPECT_EQ(person.pickTeams[k], expected.pickTeams[k - 1]) << i << "/" << k;
    }
    EXPECT_EQ(person.points, expected.points) << i;
  }
  for (int j = 1; j <= 4; ++j) {
    const HandPlayer& expected = kHandPlayers[j - 1];
    const PlayerRecord& player = pool.players[j];
    EXPECT_EQ(player.name.Text(), expected.name);
    EXPECT_EQ(player.team, expected.team) << j;
    for (int c = 0; c < kCategoryCount; ++c)
      EXPECT_EQ(player.stats[static_cast<StatCategory>(c + 1)], expected.stats[c]) << j << "/" << c;
    EXPECT_EQ(player.active, expected.active != 0) << j;
    EXPECT_EQ(player.points, expected.points) << j;
  }
}

// Compares all that would reach the files, and so also junk in unused slots and behind names.
bool SameImage(const PoolState& a, const PoolState& b) {
  PoolImage imageA, imageB;
  EncodePool(a, imageA);
  EncodePool(b, imageB);
  return imageA.bytes == imageB.bytes;
}

// Overwrites bytes in place and keeps the file's length, so the patch must lie within the file.
// Putting 0x59, 0x02 at offset 4 of PART1.PLX makes the player count 2 * 256 + 89 = 601, one too
// many.
void Patch(const std::string& name, size_t at, std::initializer_list<uint8_t> bytes) {
  Bytes file = ReadWholeFile(name);
  std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<long>(at));
  WriteWholeFile(name, file);
}

// One byte less is the smallest shortfall a load has to notice. The file must not be empty
// already.
void Truncate(const std::string& name) {
  Bytes file = ReadWholeFile(name);
  file.pop_back();
  WriteWholeFile(name, file);
}

// A missing file gives 0, which equals none of the modes the tests expect.
mode_t PermissionsOf(const char* name) {
  struct stat facts;
  return stat(name, &facts) == 0 ? facts.st_mode & 0777 : 0;
}

}  // namespace

TEST_F(PoolFilesTest, AFullPoolComesBackFieldForFieldAfterSavingAndLoading) {
  const PoolState full = FullPool();
  thePool = full;
  NotePoolChanged();
  SavePool();
  // Saving leaves both flags as they were: nothing has been loaded yet, and the noted change stays
  // noted.
  EXPECT_FALSE(poolInMemory);
  EXPECT_TRUE(poolChanged);

  thePool = PoolState{};
  LoadPool();
  EXPECT_TRUE(poolInMemory);
  EXPECT_TRUE(poolChanged) << "loading leaves poolChanged alone";
  EXPECT_TRUE(thePool == full);
  EXPECT_TRUE(SameImage(thePool, full)) << "the bytes without meaning come back too";
  EXPECT_TRUE(backend.ScreensAtKeys().empty()) << "success is silent";
}

// Two people and five players still fill files of 30 and 600 slots. The listing also shows that
// the save cleared away its temporaries.
TEST_F(PoolFilesTest, ASmallPoolIsSavedAsFilesOfTheFullLayoutAndNothingElse) {
  thePool = SmallPool();
  SavePool();
  EXPECT_EQ(DirectoryListing(), kJustThePoolFiles);
  const std::vector<Bytes> files = PoolFilesOnDisk();
  EXPECT_EQ(files[0].size(), 20u);
  EXPECT_EQ(files[1].size(), 7u);
  EXPECT_EQ(files[2].size(), 20790u);
  EXPECT_EQ(files[3].size(), 30000u);
}

// Going from the full pool to the small one would show up anything of the earlier pool that
// outlived the second save.
TEST_F(PoolFilesTest, SavingReplacesAnEarlierPool) {
  thePool = FullPool();
  SavePool();
  thePool = SmallPool();
  SavePool();
  thePool = PoolState{};
  LoadPool();
  EXPECT_TRUE(thePool == SmallPool());
  EXPECT_EQ(DirectoryListing(), kJustThePoolFiles);
}

TEST_F(PoolFilesTest, ASaveWritesThroughNoLinkPlantedUnderATemporaryName) {
  thePool = SmallPool();
  SavePool();
  WriteWholeFile("other", {1, 2, 3});
  ASSERT_EQ(symlink("other", "PART2.PLX.new"), 0);
  // A link to nothing: writing through it would create the file "missing", which the listing at
  // the end would then show.
  ASSERT_EQ(symlink("missing", "PART4.PLX.new"), 0);
  thePool = FullPool();
  SavePool();
  EXPECT_TRUE(ReadWholeFile("other") == (Bytes{1, 2, 3}));
  EXPECT_TRUE(PoolFilesOnDisk() == FilesOf(FullPool()));
  EXPECT_EQ(DirectoryListing(), (std::vector<std::string>{"PART1.PLX", "PART2.PLX", "PART3.PLX",
                                                          "PART4.PLX", "other"}));
}

TEST_F(PoolFilesTest, SavedFilesKeepThePermissionsOfTheFilesTheyReplace) {
  thePool = SmallPool();
  SavePool();
  // A different mode for each part, so that one taken from the wrong file is noticed.
  const mode_t modes[] = {0600, 0640, 0604, 0660};
  for (int part = 0; part < 4; ++part) ASSERT_EQ(chmod(kPoolFileNames[part], modes[part]), 0);
  thePool = FullPool();
  SavePool();
  // Makes sure that the files were replaced; files left alone would keep their modes too.
  ASSERT_TRUE(PoolFilesOnDisk() == FilesOf(FullPool()));
  for (int part = 0; part < 4; ++part)
    EXPECT_EQ(PermissionsOf(kPoolFileNames[part]), modes[part]) << kPoolFileNames[part];
}

TEST_F(PoolFilesTest, ANewPoolGetsThePermissionsOfAnyNewFile) {
  // A new file asks for 0666, and 0666 without the bits of 027 is 0640. The umask belongs to the
  // whole process, so it is put back before the first assertion that could leave the test.
  const mode_t umaskBefore = umask(027);
  thePool = SmallPool();
  const bool saved = WritePoolFiles();
  umask(umaskBefore);
  ASSERT_TRUE(saved);
  for (const char* name : kPoolFileNames) EXPECT_EQ(PermissionsOf(name), 0640u) << name;
}

TEST_F(PoolFilesTest, FilesLaidOutByHandLoadToTheirValuesWhateverTheMeaninglessBytesHold) {
  PutFilesOnDisk(HandLaidFiles(kHandFlags));
  LoadPool();
  EXPECT_TRUE(poolInMemory);
  ExpectHandLaidPool(thePool);
}

TEST_F(PoolFilesTest, SavingWritesBackExactlyTheBytesThatWereLoaded) {
  // Flags of 0 and 1 alone: 7 and 255 load as plain true, so their own values could not be written
  // back.
  const uint8_t plainFlags[kCategoryCount] = {1, 1, 0, 1, 0, 1, 1};
  const std::array<Bytes, 4> files = HandLaidFiles(plainFlags);
  PutFilesOnDisk(files);
  LoadPool();
  SavePool();
  const std::vector<Bytes> saved = PoolFilesOnDisk();
  for (int part = 0; part < 4; ++part)
    EXPECT_TRUE(saved[part] == files[part]) << kPoolFileNames[part];
}

TEST_F(PoolFilesTest, FilesLongerThanTheLayoutLoadAndTheExtraBytesAreIgnored) {
  std::array<Bytes, 4> files = HandLaidFiles(kHandFlags);
  for (Bytes& file : files) file.insert(file.end(), {9, 9, 9, 9, 9});
  PutFilesOnDisk(files);
  LoadPool();
  EXPECT_TRUE(poolInMemory);
  ExpectHandLaidPool(thePool);
}

struct LoadFailure {
  const char* what;
  std::function<void()> spoil;  // what happens to a good saved pool
  const char* message;
};

class LoadFailureTest : public PoolFilesTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(LoadFailureTest, ShowsItsMessageAndChangesNothingInMemory) {
  thePool = SmallPool();
  SavePool();
  GetParam().spoil();
  // Differs from the small pool on disk in its counts and records, so even a partly stored load
  // would change the image compared at the end.
  thePool = FullPool();
  const PoolState before = thePool;
  NotePoolChanged();
  // The message stays up until a key is taken, and this is that key.
  backend.AddKeys({'x'});

  LoadPool();

  ExpectOneMessage(GetParam().message);
  EXPECT_FALSE(poolInMemory);
  EXPECT_TRUE(poolChanged);
  EXPECT_TRUE(SameImage(thePool, before));
}

// clang-format off
const LoadFailure kLoadFailures[] = {
    {"NoFilesAtAll", [] { for (const char* name : kPoolFileNames) std::remove(name); }, kNoPool},
    {"NoPart1ButTheOtherThree", [] { std::remove("PART1.PLX"); }, kNoPool},
    {"NoPart2", [] { std::remove("PART2.PLX"); }, kReadError},
    {"NoPart3", [] { std::remove("PART3.PLX"); }, kReadError},
    {"NoPart4", [] { std::remove("PART4.PLX"); }, kReadError},
    {"Part1OneByteShort", [] { Truncate("PART1.PLX"); }, kReadError},
    {"Part2OneByteShort", [] { Truncate("PART2.PLX"); }, kReadError},
    {"Part3OneByteShort", [] { Truncate("PART3.PLX"); }, kReadError},
    {"Part4OneByteShort", [] { Truncate("PART4.PLX"); }, kReadError},
    {"Part1Empty", [] { WriteWholeFile("PART1.PLX", {}); }, kReadError},
    {"NoPersons", [] { Patch("PART1.PLX", 0, {0, 0}); }, kReadError},
    {"ThirtyOnePersons", [] { Patch("PART1.PLX", 0, {31, 0}); }, kReadError},
    {"NegativePersons", [] { Patch("PART1.PLX", 0, {0xFF, 0xFF}); }, kReadError},
    {"NoPicks", [] { Patch("PART1.PLX", 2, {0, 0}); }, kReadError},
    {"TwentyOnePicks", [] { Patch("PART1.PLX", 2, {21, 0}); }, kReadError},
    {"NoPlayers", [] { Patch("PART1.PLX", 4, {0, 0}); }, kReadError},
    {"SixHundredAndOnePlayers", [] { Patch("PART1.PLX", 4, {0x59, 0x02}); }, kReadError},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pool, LoadFailureTest, ::testing::ValuesIn(kLoadFailures),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PoolFilesTest, ANameLengthAboveThirtyIsTakenAsThirty) {
  thePool = SmallPool();
  thePool.persons[2].name = "Abcdefghijklmnopqrstuvwxyz1234";
  thePool.players[5].name = "Zyxwvutsrqponmlkjihgfedcba9876";
  SavePool();
  // Person 2 starts at 693 and player 5 at 50 * 4 = 200, and the first byte of a slot is the
  // length of its name. Both names have exactly 30 characters, so a length cut to 30 gives them
  // back whole.
  Patch("PART3.PLX", 693, {31});
  Patch("PART4.PLX", 50 * 4, {255});
  thePool = PoolState{};
  LoadPool();
  ASSERT_TRUE(poolInMemory);
  EXPECT_EQ(thePool.persons[2].name.Text(), "Abcdefghijklmnopqrstuvwxyz1234");
  EXPECT_EQ(thePool.players[5].name.Text(), "Zyxwvutsrqponmlkjihgfedcba9876");
}

// Unlike a count out of range, a team out of range does not make the load fail.
TEST_F(PoolFilesTest, ATeamNumberOutsideTheTableIsKeptAndLooksUpAsUnknown) {
  thePool = SmallPool();
  thePool.persons[1].pickTeams[2] = 0;
  thePool.players[2].team = 99;
  SavePool();
  thePool = PoolState{};
  LoadPool();
  ASSERT_TRUE(poolInMemory);
  EXPECT_EQ(thePool.persons[1].pickTeams[2], 0);
  EXPECT_EQ(thePool.players[2].team, 99);
  EXPECT_EQ(LookupTeam(thePool.persons[1].pickTeams[2]).teamCode, "???");
  EXPECT_EQ(LookupTeam(thePool.players[2].team).teamCode, "???");
}

// Every file call of a load failing in turn: what fails to read gives the read error and
// changes nothing, or the message that there is no pool when PART1.PLX cannot be opened;
// tidying up, closing files already read, not telling whether the lock file is there and a
// lock had at the second try cost nothing.
TEST_F(PoolFilesTest, EachFileCallOfALoadFailingInTurn) {
  thePool = SmallPool();
  SavePool();
  // With no failure asked for, this just logs the calls of a good load; the loop then repeats that
  // load once for each of them.
  FaultyFileOps counting;
  thePool = PoolState{};
  {
    ScopedFileOps installed(counting);
    LoadPool();
  }
  ASSERT_TRUE(poolInMemory);
  const std::vector<LoggedCall> calls = counting.log;

  // Calls are numbered from 1, as failCalls expects, while the log is indexed from 0.
  for (int number = 1; number <= static_cast<int>(calls.size()); ++number) {
    SCOPED_TRACE("call " + std::to_string(number) + " on " + calls[number - 1].name);
    const FileCall call = calls[number - 1].call;
    // A lock file that may be there is opened and locked.
    const bool lockFileUnknown = call == FileCall::Find && calls[number - 1].name == "PLX.LOCK";
    const bool harmless = call == FileCall::Remove || call == FileCall::Close ||
                          call == FileCall::TryLock || lockFileUnknown;
    // The opening of PART1.PLX is the test whether there is a pool.
    const bool existenceTest =
        call == FileCall::OpenForReading && calls[number - 1].name == "PART1.PLX";
    FaultyFileOps faulty;
    faulty.failCalls = {number};
    thePool = FullPool();
    // A harmless round leaves poolInMemory true, which would spoil the check of the next failing
    // one.
    ResetRunFlags();
    // Recorded screens pile up over the rounds, so a message is one screen more than before, not
    // one in all.
    const size_t keysBefore = backend.ScreensAtKeys().size();
    // A key is queued just where a message will take it; one left over would be there for a later
    // round.
    if (!harmless) backend.AddKeys({'x'});
    Through(faulty, LoadPool);
    if (harmless) {
      EXPECT_TRUE(poolInMemory);
      EXPECT_TRUE(thePool == SmallPool());
    } else {
      EXPECT_FALSE(poolInMemory);
      EXPECT_TRUE(SameImage(thePool, FullPool()));
      ASSERT_EQ(backend.ScreensAtKeys().size(), keysBefore + 1);
      const std::string message = existenceTest ? kNoPool : kReadError;
      // The text starts at column 2, so it ends at 1 + its length: the 40 characters of the read
      // error fill columns 2 to 41.
      EXPECT_EQ(RowText(backend.ScreensAtKeys().back().screen, 25, 2,
                        1 + static_cast<int>(message.size())),
                message);
    }
  }
}
