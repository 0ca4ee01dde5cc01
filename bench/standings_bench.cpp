// Measures pucktally-standings on the largest pool (30 people with 20 picks each, 600
// players, every category enabled), with seasons of 10 and 5000 generations in its history
// (bench/largest_season.h), in each of its formats, beside `cat` of the same four pool files: both
// are whole runs of a program, started and waited for the same way, with standard output to
// /dev/null, in turns. The read side is at its floor when every format takes at most twice what
// reading the files takes. Usage: standings_bench <pucktally-standings>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/largest_season.h"
#include "bench/timed_runs.h"

namespace {

constexpr int kRounds = 15;
constexpr int kRunsPerRound = 20;
constexpr int kSeasons[] = {10, 5000};  // generations in the season's history

struct Command {
  const char* what;
  std::vector<std::string> arguments;
  std::vector<double> ms;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: standings_bench <pucktally-standings>\n");
    return 2;
  }
  const std::string standings = std::filesystem::absolute(argv[1]).string();
  for (const int generations : kSeasons) {
    const std::filesystem::path folder = ScratchFolder("standings");
    BuildLargestSeason(folder, generations);
    std::filesystem::current_path(folder);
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
                generations);
    std::printf("of %d runs in turns\n", kRounds * kRunsPerRound);
    for (const Command& command : commands) {
      const double ms = Median(command.ms);
      if (&command == &commands.front())
        std::printf("    %-31s %6.2f ms\n", command.what, ms);
      else
        std::printf("    %-31s %6.2f ms  %.2fx cat (target at most 2)\n", command.what, ms,
                    ms / reference);
    }
  }
  return 0;
}
