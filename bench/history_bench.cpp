// Measures what the history costs on the largest pool (30 people with 20 picks each, 600
// players), on seasons of 10, 1000 and 5000 generations that it builds itself in scratch
// folders on the file system of the temporary directory:
//   - a save with its generation on each season, counted through the file calls: the
//     files and folders it opens and the bytes it reads (target: the same on every season,
//     apart from the one listing of history/, whose names grow with it);
//   - saves with and without their generation on the shortest and the longest season, in
//     turns, each synced to the disk as the program syncs it (target: within 2x at 5000);
//   - `pucktally-history list` run as a command on each season: the time and the peak
//     memory (target at 5000: under 1 s and under 20 MB);
//   - `pucktally-history show` of a generation in the middle of the longest season,
//     counted: the generations whose files it read (target: that one and the one before).
// Usage: history_bench <pucktally-history>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/counted_file_ops.h"
#include "bench/largest_season.h"
#include "bench/timed_runs.h"
#include "history/run_history.h"
#include "pool/pool_state.h"
#include "season/generations.h"
#include "season/season_save.h"
#include "store/pool_files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeasons[] = {10, 1000, 5000};
constexpr int kSaves = 30;  // of each kind
constexpr int kLists = 5;

double MsSince(Clock::time_point start) { return MsBetween(start, Clock::now()); }

PoolFingerprints FingerprintsOfPool(const PoolState& pool) {
  const std::unique_ptr<PoolImage> image = std::make_unique<PoolImage>();
  EncodePool(pool, *image);
  return FingerprintsOf(*image);
}

struct Season {
  int generations;
  fs::path folder;
};

// One save with its generation through counted calls, in the season's folder; the pool
// saved is one update on from the newest generation, which the save was made from.
void CountOneSave(const Season& season, int round) {
  fs::current_path(season.folder);
  GenerationRequest update;
  update.kind = GenerationKind::Update;
  update.madeFrom = FingerprintsOfPool(thePool);
  UpdateLargestPool(100000 + round);
  CountedFileOps counted;
  counted.syncs = false;
  UseFileOps(counted);
  const SeasonSave save = SaveWithGeneration(thePool, {}, update, update.madeFrom);
  UseFileOps(RealFileOps());
  const KeptGenerations& kept = save.kept;
  if (save.saved.outcome != SaveOutcome::Saved || !kept.saved || kept.replacedNotInHistory)
    throw std::runtime_error("the save did not keep its generation");
  std::printf("     %5d generations: %3zu opened, %7llu bytes read, %d listing%s\n",
              season.generations, counted.opened.size(),
              static_cast<unsigned long long>(counted.bytesRead), counted.listings,
              counted.listings == 1 ? "" : "s");
}

void CompareSaves(const Season& season) {
  // The season's pool loaded, as the program that saves it loads it first.
  fs::current_path(season.folder);
  const PoolRead read = LoadPoolFiles(thePool, {});
  if (read.outcome != ReadOutcome::Read) std::exit(1);
  const fs::path plain = ScratchFolder("plain");
  GenerationRequest update;
  update.kind = GenerationKind::Update;
  update.madeFrom = read.fingerprints;
  std::vector<double> without, with;
  for (int round = 1; round <= kSaves; ++round) {
    if (round > 1) update.madeFrom = FingerprintsOfPool(thePool);
    UpdateLargestPool(200000 + round);
    fs::current_path(plain);
    Clock::time_point start = Clock::now();
    if (SavePoolFiles(thePool, {}).outcome != SaveOutcome::Saved) std::exit(1);
    without.push_back(MsSince(start));
    fs::current_path(season.folder);
    start = Clock::now();
    if (SaveWithGeneration(thePool, {}, update, update.madeFrom).saved.outcome !=
        SaveOutcome::Saved)
      std::exit(1);
    with.push_back(MsSince(start));
  }
  std::printf("(i) a save, %d of each taken in turns, with %d generations (median, fastest)\n",
              kSaves, season.generations);
  std::printf("     without its generation: %7.2f ms (%.2f)\n", Median(without),
              *std::min_element(without.begin(), without.end()));
  std::printf("     with its generation:    %7.2f ms (%.2f)  ratio %.2f (target within 2)\n",
              Median(with), *std::min_element(with.begin(), with.end()),
              Median(with) / Median(without));
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(plain);
}

// The peak resident memory of a run in kB, as time(1) reads it. Not as this process would:
// a child spawned from here counts this process's memory, which it shares until its exec.
long PeakKb(const std::vector<std::string>& words) {
  const fs::path report = ScratchFolder("peak") / "peak";
  std::vector<std::string> timed = {"/usr/bin/time", "-f", "%M", "-o", report.string()};
  timed.insert(timed.end(), words.begin(), words.end());
  TimeRun(timed);
  long kb = -1;
  if (FILE* file = std::fopen(report.c_str(), "r")) {
    if (std::fscanf(file, "%ld", &kb) != 1) kb = -1;
    std::fclose(file);
  }
  fs::remove_all(report.parent_path());
  return kb;
}

void TimeTheList(const std::string& command, const Season& season) {
  const std::vector<std::string> list = {command, "-C", season.folder.string(), "list"};
  std::vector<double> ms;
  for (int run = 0; run < kLists; ++run) ms.push_back(TimeRun(list));
  std::printf("     %5d generations: %8.2f ms, peak %6ld kB\n", season.generations, Median(ms),
              PeakKb(list));
}

// The generations of the season whose files a call opened.
std::set<std::string> GenerationsRead(const std::vector<std::string>& opened) {
  std::set<std::string> read;
  const std::string history = std::string(kHistoryFolder) + "/";
  for (const std::string& name : opened)
    if (name.starts_with(history) && name.find('/', history.size()) != std::string::npos &&
        !name.ends_with("/"))
      read.insert(name.substr(history.size(), name.find('/', history.size()) - history.size()));
  return read;
}

// show of the generation in the middle, run in this process through counted calls.
void CountTheShow(const Season& season) {
  const int shown = season.generations / 2;
  CountedFileOps counted;
  UseFileOps(counted);
  HistoryRequest request;
  request.verb = HistoryVerb::Show;
  request.operands = {std::to_string(shown)};
  fs::current_path(season.folder);
  std::fflush(stdout);
  const int out = dup(STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  const int status = RunHistory(request);
  std::fflush(stdout);
  dup2(out, STDOUT_FILENO);
  close(null);
  close(out);
  UseFileOps(RealFileOps());
  fs::current_path(fs::temp_directory_path());
  if (status != kHistoryDone) throw std::runtime_error("show did not run to its end");
  std::printf("(k) pucktally-history show %d of %d generations, counted\n", shown,
              season.generations);
  std::printf("     generations read: %zu (", GenerationsRead(counted.opened).size());
  const char* separator = "";
  for (const std::string& name : GenerationsRead(counted.opened)) {
    std::printf("%s%s", separator, name.c_str());
    separator = ", ";
  }
  std::printf("); %zu opened, %llu bytes read (target: %d and %d alone)\n", counted.opened.size(),
              static_cast<unsigned long long>(counted.bytesRead), shown - 1, shown);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: history_bench <pucktally-history>\n");
    return 2;
  }
  const std::string command = fs::absolute(argv[1]).string();
  std::printf("History on the largest pool, in %s\n", fs::temp_directory_path().c_str());
  std::vector<Season> seasons;
  std::printf("(i) a save with its generation, counted through the file calls (one on each)\n");
  for (int generations : kSeasons) {
    Season& season =
        seasons.emplace_back(generations, ScratchFolder("season-" + std::to_string(generations)));
    BuildLargestSeason(season.folder, generations);
    CountOneSave(season, generations);
    ++season.generations;
  }
  // On the shortest too: what the season's length adds, the rest being the syncs.
  for (Season* season : {&seasons.front(), &seasons.back()}) {
    CompareSaves(*season);
    season->generations += kSaves;
  }
  std::printf("(j) pucktally-history list, run as a command (median of %d; the most memory)\n",
              kLists);
  for (const Season& season : seasons) TimeTheList(command, season);
  std::printf("     (target at 5000: under 1000 ms and under 20480 kB)\n");
  CountTheShow(seasons.back());
  fs::current_path(fs::temp_directory_path());
  for (const Season& season : seasons) fs::remove_all(season.folder);
  return 0;
}
