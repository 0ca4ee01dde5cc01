// Measures pucktally-standings on the largest pool (30 people with 20 picks each, 600
// players, every category enabled, a season of 100 generations in its history) in each of
// its formats, beside `cat` of the same four pool files: both are whole runs of a program,
// started and waited for the same way, with standard output to /dev/null, in turns. The
// read side is at its floor when every format takes at most twice what reading the files
// takes.
// Usage: standings_bench <pucktally-standings>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/pty_watch.h"
#include "season/generations.h"
#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "store/pool_files.h"
#include "pool/pool_state.h"
#include "season/season_save.h"

namespace {

constexpr int kRounds = 15;
constexpr int kRunsPerRound = 20;
constexpr int kGenerations = 100;  // in the season's history

// Picks of distinct players spread over every team, every category enabled.
void MakeLargestPool() {
  thePool.personCount = kMaxPersons;
  thePool.picksPerPerson = kMaxPicks;
  thePool.playerCount = kMaxPlayers;
  for (StatCategory category : kStorageOrder) {
    thePool.rules.enabled[category] = true;
    thePool.rules.weight[category] = static_cast<int16_t>(static_cast<int>(category));
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    PlayerRecord& player = thePool.players[p];
    player.name = "Player Number " + std::to_string(p);
    player.team = static_cast<int16_t>(1 + (p - 1) % kTeamCount);
    player.active = p % 7 != 0;
  }
  for (int i = 1; i <= kMaxPersons; ++i) {
    PersonRecord& person = thePool.persons[i];
    person.name = "Person Number " + std::to_string(i);
    for (int j = 1; j <= kMaxPicks; ++j) {
      const PlayerRecord& player = thePool.players[(i - 1) * kMaxPicks + j];
      person.picks[j] = player.name.Text();
      person.pickTeams[j] = player.team;
    }
  }
}

// A number that looks random and is the same in every run.
unsigned Scrambled(unsigned player, unsigned category, unsigned round) {
  unsigned mixed = player * 2654435761u ^ (category * 40503u + round * 2246822519u);
  mixed ^= mixed >> 15;
  return mixed * 2246822519u >> 13;
}

// One update's worth of events: one in about a quarter of the counts, so that a season
// ends with totals of its size and people move between updates.
void Update(int round) {
  for (int p = 1; p <= kMaxPlayers; ++p) {
    PlayerRecord& player = thePool.players[p];
    for (StatCategory category : kStorageOrder)
      if (Scrambled(p, static_cast<unsigned>(category), round) % 4 == 0)
        AddToCount(player, category, 1);
    RecomputePlayerPoints(player, thePool.rules);
  }
  ComputePersonTotals(thePool);
}

// The pool as a season leaves it: set up, then updated and saved kGenerations - 1 times,
// each save kept in the history as the program keeps it, so that the page (and --since)
// read the season the way they read a pool in use.
void SaveLargestSeason() {
  MakeLargestPool();
  GenerationRequest request;
  request.kind = GenerationKind::Setup;
  for (int generation = 1; generation <= kGenerations; ++generation) {
    if (generation > 1) Update(generation);
    if (SaveWithGeneration(thePool, {}, request).saved.outcome != SaveOutcome::Saved)
      throw std::runtime_error("the pool could not be saved");
    request.kind = GenerationKind::Update;
  }
}

struct Command {
  const char* what;
  std::vector<std::string> arguments;
  std::vector<double> ms;
};

// One whole run, from the spawn to the end of the wait.
double TimeRun(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  int status = 0;
  if (spawned == 0) waitpid(child, &status, 0);
  const double ms = MsBetween(start, Clock::now());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(arguments[0] + " " + (arguments.size() > 1 ? arguments[1] : "") +
                             " did not run to its end");
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: standings_bench <pucktally-standings>\n");
    return 2;
  }
  const std::string standings = std::filesystem::absolute(argv[1]).string();
  std::string folder = (std::filesystem::temp_directory_path() / "standings-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("no scratch folder");
  std::filesystem::current_path(folder);
  SaveLargestSeason();

  std::vector<Command> commands = {
      {"cat of the four files", {"cat", "PART1.PLX", "PART2.PLX", "PART3.PLX", "PART4.PLX"}, {}},
      {"text (leaders, scorers)", {standings}, {}},
      {"text --report people", {standings, "--report", "people"}, {}},
      {"csv --report leaders", {standings, "--format", "csv", "--report", "leaders"}, {}},
      {"csv --report scorers", {standings, "--format", "csv", "--report", "scorers"}, {}},
      {"csv --report people", {standings, "--format", "csv", "--report", "people"}, {}},
      {"csv --report leaders --since 1",
       {standings, "--format", "csv", "--report", "leaders", "--since", "1"},
       {}},
      {"html", {standings, "--format", "html"}, {}},
  };
  // Taken in turns, so that whatever else the machine does falls on all alike.
  for (int round = 0; round < kRounds; ++round)
    for (Command& command : commands)
      for (int run = 0; run < kRunsPerRound; ++run)
        command.ms.push_back(TimeRun(command.arguments));
  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);

  const double reference = Median(commands.front().ms);
  std::printf("pucktally-standings on the largest pool (30 x 20 picks, 600 players, every\n");
  std::printf("category) with a season of %d generations, whole runs to /dev/null; median\n",
              kGenerations);
  std::printf("of %d runs in turns\n", kRounds * kRunsPerRound);
  for (const Command& command : commands) {
    const double ms = Median(command.ms);
    if (&command == &commands.front())
      std::printf("    %-31s %6.2f ms\n", command.what, ms);
    else
      std::printf("    %-31s %6.2f ms  %.2fx cat (target at most 2)\n", command.what, ms,
                  ms / reference);
  }
  return 0;
}
