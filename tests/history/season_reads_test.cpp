// What the history command reads of a season: show the generation it shows and the one
// before, the list every generation's files once, each checked, so that a damaged one is
// marked among whole ones. Counted through the file calls.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "history/run_history.h"
#include "season/generations.h"
#include "tests/store/faulty_file_ops.h"
#include "tests/store/pool_test_support.h"

namespace {

// The small pool, its first player's goals set: one pool a step.
PoolState Step(int goals) {
  PoolState pool = SmallPool();
  pool.players[1].stats[StatCategory::Goals] = static_cast<int16_t>(goals);
  return pool;
}

class SeasonReadsTest : public PoolFilesTest {
 protected:
  // A season of `count` generations, a setup and then updates; their names in order.
  std::vector<std::string> KeepSeason(int count) {
    for (int step = 1; step <= count; ++step) {
      thePool = Step(step);
      GenerationRequest request;
      request.kind = step == 1 ? GenerationKind::Setup : GenerationKind::Update;
      EXPECT_TRUE(WritePoolFilesInHistory(request));
    }
    std::vector<std::string> names;
    const std::vector<StoredGeneration> kept = ListSeason(RealFileOps()).value();
    for (const StoredGeneration& generation : kept) names.push_back(generation.name);
    return names;
  }

  // The command run through counted calls: its standard output, and how often each
  // generation's files and note were opened for reading.
  std::string Run(HistoryVerb verb, const std::vector<std::string>& operands) {
    FaultyFileOps counting;
    HistoryRequest request;
    request.verb = verb;
    request.operands = operands;
    testing::internal::CaptureStdout();
    const int status = Through(counting, [&] { return RunHistory(request); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, kHistoryDone);
    opened.clear();
    const std::string history = std::string(kHistoryFolder) + "/";
    for (const LoggedCall& call : counting.log)
      if (call.call == FileCall::OpenForReading && call.name.starts_with(history)) {
        const size_t slash = call.name.find('/', history.size());
        if (slash != std::string::npos)
          ++opened[call.name.substr(history.size(), slash - history.size())]
                  [call.name.substr(slash + 1)];
      }
    return out;
  }

  // Per generation, per file name: the opens for reading.
  std::map<std::string, std::map<std::string, int>> opened;
};

const std::map<std::string, int> kEveryFileOnce = {
    {"PART1.PLX", 1}, {"PART2.PLX", 1}, {"PART3.PLX", 1}, {"PART4.PLX", 1}, {"generation.txt", 1}};

TEST_F(SeasonReadsTest, ShowReadsTheGenerationItShowsAndTheOneBeforeAlone) {
  const std::vector<std::string> season = KeepSeason(6);
  for (const auto& [word, shown] : std::vector<std::pair<std::vector<std::string>, size_t>>{
           {{"4"}, 3}, {{season[1]}, 1}, {{}, 5}}) {
    SCOPED_TRACE(season[shown]);
    const std::string out = Run(HistoryVerb::Show, word);
    EXPECT_TRUE(out.starts_with("Generation " + std::to_string(shown + 1) + ", " + season[shown]))
        << out;
    EXPECT_NE(out.find("Since " + std::to_string(shown) + ", " + season[shown - 1]),
              std::string::npos)
        << out;
    EXPECT_EQ(opened, (std::map<std::string, std::map<std::string, int>>{
                          {season[shown - 1], kEveryFileOnce}, {season[shown], kEveryFileOnce}}));
  }
}

TEST_F(SeasonReadsTest, ShowOfTheFirstReadsItAlone) {
  const std::vector<std::string> season = KeepSeason(3);
  EXPECT_NE(Run(HistoryVerb::Show, {"1"}).find("The start of the season."), std::string::npos);
  EXPECT_EQ(opened,
            (std::map<std::string, std::map<std::string, int>>{{season[0], kEveryFileOnce}}));
}

TEST_F(SeasonReadsTest, TheListReadsEachGenerationOnceAndMarksADamagedOneAmongWholeOnes) {
  const std::vector<std::string> season = KeepSeason(5);
  // A byte of the third generation's players changed after it was kept.
  const std::string spoilt = std::string(kHistoryFolder) + "/" + season[2] + "/PART4.PLX";
  Bytes bytes = ReadWholeFile(spoilt);
  bytes[40] ^= 0x7f;
  WriteWholeFile(spoilt, bytes);
  const std::string out = Run(HistoryVerb::List, {});
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(out.substr(start, end - start));
  ASSERT_EQ(lines.size(), season.size()) << out;
  EXPECT_NE(lines[0].find("start of the season"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("1 player, 1 event"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("DAMAGED: its files do not match its fingerprints"), std::string::npos)
      << lines[2];
  EXPECT_NE(lines[3].find("after a damaged generation"), std::string::npos) << lines[3];
  EXPECT_NE(lines[4].find("1 player, 1 event"), std::string::npos) << lines[4];
  for (const std::string& line : {lines[0], lines[1], lines[3], lines[4]})
    EXPECT_EQ(line.find("DAMAGED"), std::string::npos) << line;
  std::map<std::string, std::map<std::string, int>> once;
  for (const std::string& name : season) once[name] = kEveryFileOnce;
  // The note of each, for its kind, and its files: each once.
  EXPECT_EQ(opened, once);
}

}  // namespace
