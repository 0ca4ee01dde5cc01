// The command run on real pool folders: each refusal with its exit status and one line,
// saving nothing; an import saved as a generation whose note names each file by its digest;
// the same import again changing nothing; and an import made again on the pool another
// program saved between the reading and the save.

#include "import/run_import.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/complaint.h"
#include "import/file_digest.h"
#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "season/generations.h"
#include "season/season_save.h"
#include "store/file_ops.h"
#include "store/pool_files.h"
#include "store/saved_pool_look.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"
#include "tests/support/case_name.h"
#include "tests/support/pool_builder.h"

namespace fs = std::filesystem;

namespace {

enum Team { STL = 5, EDM = 6 };

// Goals 2 points, assists 1; Al picked Connor Mcdavid, Cy Brett Hull.
PoolState SetUpPool() {
  // The tests name players by number, and the order of these AddPlayer calls makes Mcdavid 1 and
  // Hull 2. The pool stores "Mcdavid" where the files write "McDavid", so an import also has to
  // match across capitals.
  PoolState pool;
  GivePoints(pool, StatCategory::Goals, 2);
  GivePoints(pool, StatCategory::Assists, 1);
  AddPickOf(pool, AddPerson(pool, "Al"), AddPlayer(pool, "Connor Mcdavid", EDM));
  AddPickOf(pool, AddPerson(pool, "Cy"), AddPlayer(pool, "Brett Hull", STL));
  return pool;
}

// Takes the pool by value, so calls can be nested, one for each player. Points and totals are
// worked out again because the tests compare whole pools with ==, not the counts alone.
PoolState WithCounts(PoolState pool, int player, int goals, int assists) {
  pool.players[player].stats[StatCategory::Goals] = static_cast<int16_t>(goals);
  pool.players[player].stats[StatCategory::Assists] = static_cast<int16_t>(assists);
  RecomputePlayerPoints(pool.players[player], pool.rules);
  ComputePersonTotals(pool);
  return pool;
}

// Its lines end in CRLF where those of start.csv end in a bare LF. Under the rules of SetUpPool
// McDavid's row is worth 15 * 2 + 22 = 52 points and Hull's 3 * 2 + 4 = 10.
constexpr const char* kWeek =
    "Player,Team,G,A\r\nConnor McDavid,EDM,15,22\r\nBrett Hull,STL,3,4\r\n";

// SetUp writes these into the folder of each test. again.csv has the bytes of week.csv under
// another name, start.csv has 16 goals against the week's 15, and shutouts.csv gives a category
// for which SetUpPool sets no points.
const std::pair<const char*, const char*> kFiles[] = {
    {"week.csv", kWeek},
    {"again.csv", kWeek},
    {"start.csv", "Player,Team,G,A\nConnor McDavid,EDM,16,0\n"},
    {"shutouts.csv", "Player,Team,SO\nConnor McDavid,EDM,1\n"},
    {"words.txt", "nothing a league gives\n"},
    {"bad-aliases.txt", "who is who\n"},
};

// One relative name serves as both the name shown and the path, which works because SetUp makes
// the test's folder the current directory.
GivenFile Given(const char* name) { return {name, name}; }

ImportRequest Request(std::vector<const char*> files, std::vector<const char*> since = {}) {
  ImportRequest request;
  for (const char* name : files) request.files.push_back(Given(name));
  for (const char* name : since) request.since.push_back(Given(name));
  return request;
}

ImportRequest WithAliases(ImportRequest request, const char* name) {
  request.aliases = Given(name);
  return request;
}

struct RefusalCase {
  const char* what;
  ImportRequest request;
  int status;
  std::string complaint;  // after "pucktally-import: "; only its start where it ends in "..."
  bool poolSaved = true;
};

// What cannot be opened or read, the pool included, ends in kImportFailed; what is read but turned
// down for its contents ends in kImportRefused. SetUp makes no folder named history: saving the
// set-up generation does, so that case needs poolSaved.
const RefusalCase kRefusals[] = {
    {"no pool", Request({"week.csv"}), kImportFailed, std::string(kNoPoolMessage), false},
    {"a missing file", Request({"missing.csv"}), kImportFailed,
     "missing.csv: No such file or directory"},
    {"a pipe", Request({"fifo"}), kImportFailed, "fifo: not a regular file"},
    {"a folder", Request({"history"}), kImportFailed, "history: Is a directory"},
    {"a file given twice", Request({"week.csv", "again.csv"}), kImportRefused,
     "again.csv is the same file as week.csv (one SHA-256 digest): a file counts once"},
    {"a file given as its own baseline", Request({"week.csv"}, {"again.csv"}), kImportRefused,
     "again.csv is the same file as week.csv (one SHA-256 digest): a file counts once"},
    {"a total below its baseline", Request({"week.csv"}, {"start.csv"}), kImportRefused,
     "Connor McDavid: goals 15 in week.csv is below 16 in start.csv"},
    {"a file of no category the pool counts", Request({"week.csv", "shutouts.csv"}), kImportRefused,
     "shutouts.csv: holds no category this pool counts"},
    {"a file of no known form", Request({"words.txt"}), kImportRefused, "words.txt: ..."},
    {"a bad line of the aliases", WithAliases(Request({"week.csv"}), "bad-aliases.txt"),
     kImportRefused, "bad-aliases.txt: line 1: ..."},
    {"a missing aliases file", WithAliases(Request({"week.csv"}), "none.txt"), kImportFailed,
     "none.txt: No such file or directory"},
};

// Gives each test a new folder as the current directory, since pool and given files are found by
// relative names. That directory belongs to the whole process, so two of these tests cannot run at
// once in one process.
class RunImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NameTheCommand(kImportCommandName);
    start_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "pucktally-run-import-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so the string has to be writable and
    // holds the folder's real name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fs::current_path(folder_);
    for (const auto& [name, text] : kFiles) std::ofstream(name, std::ios::binary) << text;
    // Nothing opens this pipe for writing, so an ordinary blocking open for reading would hang
    // instead of leading to a refusal.
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
  }
  void TearDown() override {
    fs::current_path(start_);
    fs::remove_all(folder_);
  }

  static void SaveSetUp(const PoolState& pool) {
    GenerationRequest setup;
    setup.kind = GenerationKind::Setup;
    ASSERT_EQ(SaveWithGeneration(pool, {}, setup).saved.outcome, SaveOutcome::Saved);
  }

  struct Ran {
    int status;
    std::string said, complained;
  };
  // GoogleTest allows one capture of a stream at a time, so Run cannot be called from within Run.
  static Ran Run(const ImportRequest& request) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = RunImport(request);
    std::string said = ::testing::internal::GetCapturedStdout();
    return {status, said, ::testing::internal::GetCapturedStderr()};
  }

  static PoolState OnDisk() {
    PoolState pool;
    EXPECT_EQ(ReadPoolWithoutWriting(pool).outcome, ReadOutcome::Read);
    return pool;
  }

  // The newest generation is the last of the list. Without a season, a generation or a note the
  // result is empty, so a comparison with expected lines fails instead of reading through nothing.
  static std::vector<std::string> NoteOfNewest() {
    const auto season = ListSeason(RealFileOps());
    if (!season || season->empty() || !season->back().note) return {};
    return season->back().note->changes;
  }

  fs::path start_, folder_;
};

class ImportRunRefusalTest : public RunImportTest,
                             public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ImportRunRefusalTest, SaysWhyInOneLineAndSavesNothing) {
  const RefusalCase& test = GetParam();
  if (test.poolSaved) SaveSetUp(SetUpPool());
  // Taken after the set-up and before the run, so a difference at the end is the import's doing.
  const std::vector<Bytes> files = PoolFilesOnDisk();
  const std::vector<KeptGeneration> kept = GenerationsKept();
  const Ran ran = Run(test.request);
  EXPECT_EQ(ran.status, test.status);
  EXPECT_EQ(ran.said, "");
  const std::string line = "pucktally-import: " + test.complaint;
  // An ending of "..." leaves the rest of the wording open: the three dots are cut off and what
  // remains has to start the output. The first line break then has to be the last character, which
  // keeps the complaint to one line.
  if (line.ends_with("...")) {
    EXPECT_TRUE(ran.complained.starts_with(line.substr(0, line.size() - 3))) << ran.complained;
    EXPECT_EQ(ran.complained.find('\n'), ran.complained.size() - 1) << ran.complained;
  } else {
    EXPECT_EQ(ran.complained, line + "\n");
  }
  EXPECT_EQ(PoolFilesOnDisk(), files);
  EXPECT_EQ(GenerationsKept(), kept);
}

INSTANTIATE_TEST_SUITE_P(Refusals, ImportRunRefusalTest, ::testing::ValuesIn(kRefusals),
                         NamedByWhat());

std::string Digest(const std::string& text) {
  return Sha256Digest({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

TEST_F(RunImportTest, SavesTheImportAsAGenerationWhoseNoteNamesEachFileByItsDigest) {
  SaveSetUp(SetUpPool());
  const Ran ran = Run(Request({"week.csv"}));
  EXPECT_EQ(ran.status, kImportDone);
  EXPECT_EQ(ran.complained, "");
  const std::string mcdavid = "Connor Mcdavid (EDM): goals 0 -> 15, assists 0 -> 22, +52 points";
  const std::string hull = "Brett Hull (STL): goals 0 -> 3, assists 0 -> 4, +10 points";
  EXPECT_TRUE(ran.said.starts_with("Files:\n  " + Digest(kWeek) + "  week.csv\nChanges:\n  " +
                                   mcdavid + "\n  " + hull + "\n"))
      << ran.said;
  EXPECT_TRUE(ran.said.ends_with(".\n") &&
              ran.said.find("\nSaved; kept as generation 2, ") != std::string::npos)
      << ran.said;
  EXPECT_TRUE(OnDisk() == WithCounts(WithCounts(SetUpPool(), 1, 15, 22), 2, 3, 4));
  EXPECT_EQ(GenerationsKept(), (std::vector<KeptGeneration>{{"setup", false}, {"import", true}}));
  EXPECT_EQ(NoteOfNewest(),
            (std::vector<std::string>{Digest(kWeek) + "  week.csv", mcdavid, hull}));

  // The same file again finds the pool as it left it.
  const Ran again = Run(Request({"week.csv"}));
  // An import with nothing to change still counts as done, but keeps no new generation.
  EXPECT_EQ(again.status, kImportDone);
  EXPECT_TRUE(again.said.ends_with("nothing changed.\n")) << again.said;
  EXPECT_EQ(GenerationsKept().size(), 2u);
}

TEST_F(RunImportTest, TheAliasesOfThePoolsDirectoryAreReadWhenNoneAreNamed) {
  SaveSetUp(SetUpPool());
  std::ofstream("aliases.txt") << "# the commissioner's own\nwho is who\n";
  const Ran ran = Run(Request({"week.csv"}));
  EXPECT_EQ(ran.status, kImportRefused);
  EXPECT_TRUE(ran.complained.starts_with("pucktally-import: aliases.txt: line 2: "))
      << ran.complained;
}

TEST_F(RunImportTest, ADryRunWritesThePlanAndSavesNothing) {
  SaveSetUp(SetUpPool());
  ImportRequest request = Request({"week.csv"});
  request.dryRun = true;
  const Ran ran = Run(request);
  EXPECT_EQ(ran.status, kImportDone);
  EXPECT_NE(ran.said.find("Changes:\n  Connor Mcdavid (EDM)"), std::string::npos) << ran.said;
  EXPECT_TRUE(ran.said.ends_with("A dry run: nothing saved.\n")) << ran.said;
  EXPECT_TRUE(OnDisk() == SetUpPool());
  EXPECT_EQ(GenerationsKept().size(), 1u);
}

TEST_F(RunImportTest, ABaselineIsTakenOff) {
  SaveSetUp(SetUpPool());
  // Replaces the start.csv of SetUp, whose 16 goals would have the import refused.
  std::ofstream("start.csv", std::ios::binary) << "Player,Team,G,A\nConnor McDavid,EDM,10,20\n";
  EXPECT_EQ(Run(Request({"week.csv"}, {"start.csv"})).status, kImportDone);
  // McDavid is left with 15 - 10 = 5 goals and 22 - 20 = 2 assists. Hull is not in the baseline,
  // so nothing is taken off his 3 and 4.
  EXPECT_TRUE(OnDisk() == WithCounts(WithCounts(SetUpPool(), 1, 5, 2), 2, 3, 4));
}

// Another program's correction lands between the import's reading of the pool and its
// save: the import is made again on the corrected pool, which it keeps.
TEST_F(RunImportTest, IsMadeAgainOnAPoolAnotherProgramSavedMeanwhile) {
  SaveSetUp(SetUpPool());
  ImportRequest dryRun = Request({"week.csv"});
  dryRun.dryRun = true;
  // A dry run reads and plans but does not save, so the length of its log tells how many file
  // operations come before the save.
  FaultyFileOps counting;
  ASSERT_EQ(Through(counting, [&] { return Run(dryRun).status; }), kImportDone);
  // Hull's assists, which the file does not change, as another program corrected them.
  const PoolState corrected = WithCounts(SetUpPool(), 2, 3, 4);
  FaultyFileOps files;
  // If the dry run logged 12 operations, the other program's save runs just before the 13th. This
  // holds as long as a dry run and a real one make the same calls up to the save.
  files.meanwhileBefore = static_cast<int>(counting.log.size()) + 1;  // the save's first call
  files.meanwhile = [&] {
    // The correction has file operations of its own, so its calls do not pass through files, whose
    // meanwhile is running.
    FaultyFileOps other;
    GenerationRequest correction;
    correction.kind = GenerationKind::Correction;
    EXPECT_EQ(
        Through(other, [&] { return SaveWithGeneration(corrected, {}, correction); }).saved.outcome,
        SaveOutcome::Saved);
  };
  const Ran ran = Through(files, [&] { return Run(Request({"week.csv"})); });
  EXPECT_EQ(ran.status, kImportDone);
  EXPECT_NE(ran.said.find("Another program saved the pool meanwhile; the plan made again on it:\n"),
            std::string::npos)
      << ran.said;
  // The first plan would have led to this same pool, as the correction holds the file's own counts
  // for Hull. That the plan was made again shows in the message above and the note below.
  EXPECT_TRUE(OnDisk() == WithCounts(corrected, 1, 15, 22));
  EXPECT_EQ(GenerationsKept(), (std::vector<KeptGeneration>{
                                   {"setup", false}, {"correction", false}, {"import", true}}));
  // Hull is absent, unlike in the note of a plain import, because the second plan starts from the
  // corrected pool, where his counts already match.
  EXPECT_EQ(NoteOfNewest(),
            (std::vector<std::string>{Digest(kWeek) + "  week.csv",
                                      "Connor Mcdavid (EDM): goals 0 -> 15, assists 0 -> 22, "
                                      "+52 points"}));
}

}  // namespace
