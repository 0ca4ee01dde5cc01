// Measures what the history costs on the largest pool (30 people with 20 picks each, 600
// players), in scratch folders on the file system of the temporary directory:
//   - a save that keeps its generation against a save that keeps none, taken in turns
//     (target: within 2x; the copies are synced to the disk like the pool files);
//   - `pucktally-history list` over a season of 100 generations, run as a command,
//     beside the time to read those 400 files once in this process (target: under 100 ms).
// Usage: history_bench <pucktally-history>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "season/generations.h"
#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "store/pool_files.h"
#include "pool/pool_state.h"
#include "season/season_save.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSaves = 30;         // of each kind
constexpr int kGenerations = 100;  // in the listed season
constexpr int kLists = 15;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Every person picks 20 players of his own; all seven categories count.
void MakeLargestPool() {
  thePool = PoolState{};
  thePool.personCount = kMaxPersons;
  thePool.picksPerPerson = kMaxPicks;
  thePool.playerCount = kMaxPlayers;
  for (StatCategory category : kStorageOrder) {
    thePool.rules.enabled[category] = true;
    thePool.rules.weight[category] = static_cast<int16_t>(static_cast<int>(category) + 1);
  }
  for (int number = 1; number <= kMaxPlayers; ++number) {
    PlayerRecord& player = thePool.players[number];
    player.name = "Player " + std::to_string(number);
    player.team = static_cast<int16_t>((number - 1) / (kMaxPlayers / kTeamCount) + 1);
    player.active = true;
  }
  for (int i = 1; i <= kMaxPersons; ++i) {
    thePool.persons[i].name = "Person " + std::to_string(i);
    for (int j = 1; j <= kMaxPicks; ++j) {
      const PlayerRecord& player = thePool.players[(i - 1) * kMaxPicks + j];
      thePool.persons[i].picks[j] = player.name;
      thePool.persons[i].pickTeams[j] = player.team;
    }
  }
}

// One update's worth of events for every player.
void Update(int round) {
  for (int number = 1; number <= kMaxPlayers; ++number) {
    PlayerRecord& player = thePool.players[number];
    AddToCount(player, StatCategory::Goals, static_cast<int16_t>((number + round) % 3));
    AddToCount(player, StatCategory::Assists, static_cast<int16_t>((number * round) % 4));
    RecomputePlayerPoints(player, thePool.rules);
  }
  ComputePersonTotals(thePool);
}

fs::path ScratchFolder(const char* what) {
  std::string pattern =
      (fs::temp_directory_path() / ("pucktally-bench-" + std::string(what) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) std::exit(1);
  return pattern;
}

void CompareSaves() {
  const fs::path plain = ScratchFolder("plain"), kept = ScratchFolder("kept");
  GenerationRequest update;
  update.kind = GenerationKind::Update;
  std::vector<double> without, with;
  for (int round = 1; round <= kSaves; ++round) {
    Update(round);
    fs::current_path(plain);
    Clock::time_point start = Clock::now();
    if (SavePoolFiles(thePool, {}).outcome != SaveOutcome::Saved) std::exit(1);
    without.push_back(MsSince(start));
    fs::current_path(kept);
    start = Clock::now();
    if (SaveWithGeneration(thePool, {}, update).saved.outcome != SaveOutcome::Saved) std::exit(1);
    with.push_back(MsSince(start));
  }
  const double ratio = Median(with) / Median(without);
  std::printf("(i) a save of the largest pool, %d of each taken in turns (median, fastest)\n",
              kSaves);
  std::printf("     without its generation: %7.2f ms (%.2f)\n", Median(without),
              *std::min_element(without.begin(), without.end()));
  std::printf("     with its generation:    %7.2f ms (%.2f)  ratio %.2f (target within 2)\n",
              Median(with), *std::min_element(with.begin(), with.end()), ratio);
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(plain);
  fs::remove_all(kept);
}

double RunList(const std::string& command, const fs::path& folder) {
  const std::string directory = folder.string();
  const char* argv[] = {command.c_str(), "-C", directory.c_str(), "list", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, command.c_str(), &actions, nullptr, const_cast<char**>(argv), environ) !=
      0)
    std::exit(1);
  int status = 0;
  waitpid(child, &status, 0);
  const double ms = MsSince(start);
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(1);
  return ms;
}

// Each of the season's pool files read whole, once.
double ReadEveryFileOnce(const fs::path& folder, size_t& bytes) {
  const Clock::time_point start = Clock::now();
  std::vector<char> buffer(64 * 1024);
  bytes = 0;
  for (const auto& generation : fs::directory_iterator(folder / kHistoryFolder))
    for (const char* part : {"PART1.PLX", "PART2.PLX", "PART3.PLX", "PART4.PLX"}) {
      std::ifstream file(generation.path() / part, std::ios::binary);
      while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount())
        bytes += static_cast<size_t>(file.gcount());
    }
  return MsSince(start);
}

void TimeTheList(const std::string& command) {
  const fs::path season = ScratchFolder("season");
  fs::current_path(season);
  MakeLargestPool();
  GenerationRequest request;
  request.kind = GenerationKind::Setup;
  for (int round = 1; round <= kGenerations; ++round) {
    if (SaveWithGeneration(thePool, {}, request).saved.outcome != SaveOutcome::Saved) std::exit(1);
    request.kind = GenerationKind::Update;
    Update(round);
  }
  std::vector<double> lists, reads;
  size_t bytes = 0;
  for (int run = 0; run < kLists; ++run) {
    lists.push_back(RunList(command, season));
    reads.push_back(ReadEveryFileOnce(season, bytes));
  }
  std::printf(
      "(j) pucktally-history list, a season of %d generations of the largest pool "
      "(median of %d)\n",
      kGenerations, kLists);
  std::printf("     the command, start to end:   %7.2f ms (target under 100)\n", Median(lists));
  std::printf("     reading its %d files once:  %7.2f ms (%zu bytes, in this process)\n",
              4 * kGenerations, Median(reads), bytes);
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(season);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: history_bench <pucktally-history>\n");
    return 2;
  }
  const std::string command = fs::absolute(argv[1]).string();
  std::printf("History on the largest pool, in %s\n", fs::temp_directory_path().c_str());
  MakeLargestPool();
  CompareSaves();
  TimeTheList(command);
  return 0;
}
