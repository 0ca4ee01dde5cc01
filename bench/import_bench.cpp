// Measures pucktally-import on the largest pool (30 people with 20 picks each, 600 players,
// every category enabled) with a season of 100 generations in its history: a week of the
// whole league's statistics (900 skaters and 100 goalies, the pool's 600 among them) read
// from the summaries as JSON and from the export as CSV, each import saved as a generation,
// beside one `pucktally-history correct` of a player of the same pool, the same way: whole
// runs of each command spawned with standard output to /dev/null, taken in turns.
// Target: every import within 2x the correction.
// Usage: import_bench <pucktally-import> <pucktally-history>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/largest_season.h"
#include "bench/timed_runs.h"
#include "pool/pool_state.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 21;
constexpr int kSeasonGenerations = 100;
constexpr int kLeagueSkaters = 900;
constexpr int kLeagueGoalies = 100;
constexpr int kPoolGoalies = 60;  // the pool's last 60 players are goalies

// Today's code of each pool team, by team number, and the clubs the pool has no team for.
constexpr std::array<const char*, kTeamCount> kTodaysCode = {
    "TOR", "DET", "CHI", "DAL", "STL", "EDM", "CGY", "WPG", "VAN", "LAK", "MTL", "BOS",
    "BUF", "COL", "CAR", "NYI", "NJD", "WSH", "PIT", "NYR", "PHI", "OTT", "SJS", "TBL"};
constexpr std::array<const char*, 6> kClubsWithoutPoolTeam = {"ANA", "CBJ", "FLA",
                                                              "NSH", "SEA", "VGK"};

// A number that looks random and is the same in every run.
unsigned Scrambled(unsigned player, unsigned category, unsigned week) {
  unsigned mixed = player * 2654435761u ^ (category * 40503u + week * 2246822519u);
  mixed ^= mixed >> 15;
  return mixed * 2246822519u >> 13;
}

// A player of the league: the pool's own by name and team, or another of the league.
struct LeaguePlayer {
  int id;
  std::string name;
  std::string teams;  // "TOR", or "TOR,ANA" for a player who changed teams
  bool goalie;
};

std::vector<LeaguePlayer> League() {
  std::vector<LeaguePlayer> league;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    std::string teams = kTodaysCode[(p - 1) % kTeamCount];
    if (p % 50 == 0) teams += std::string(",") + kClubsWithoutPoolTeam[p % 6];  // traded
    league.push_back(
        {8470000 + p, "Player Number " + std::to_string(p), teams, p > kMaxPlayers - kPoolGoalies});
  }
  const int skatersMore = kLeagueSkaters - (kMaxPlayers - kPoolGoalies);
  const int goaliesMore = kLeagueGoalies - kPoolGoalies;
  for (int n = 1; n <= skatersMore + goaliesMore; ++n) {
    const std::string team =
        n % 5 == 0 ? kClubsWithoutPoolTeam[n % 6] : kTodaysCode[n % kTeamCount];
    // About one name in ten of the league has a letter beyond ASCII.
    const std::string name = n % 10 == 0 ? "Léague Plàyer " : "League Player ";
    league.push_back({8480000 + n, name + std::to_string(n), team, n > skatersMore});
  }
  return league;
}

// A season's totals so far at that week: around the size the largest pool's counts reach.
int Total(const LeaguePlayer& player, int category, int week) {
  return static_cast<int>(Scrambled(static_cast<unsigned>(player.id), category, week) % 8) +
         week * (category + 1);
}

void Write(const fs::path& name, const std::string& text) {
  std::ofstream file(name, std::ios::binary);
  file << text;
  if (!file) throw std::runtime_error("cannot write " + name.string());
}

// The week's files in both forms: skaters.json and goalies.json as the statistics service
// gives its summaries, skaters.csv and goalies.csv as the statistics pages export them.
void WriteWeek(const fs::path& folder, const std::vector<LeaguePlayer>& league, int week) {
  fs::create_directories(folder);
  std::string skatersJson = "{\"data\":[", goaliesJson = "{\"data\":[";
  // The export gives a player who changed teams his first team's code alone.
  std::string skatersCsv = "Player ID,Player,Team,G,A,PPG,SHG,OTG\r\n";
  std::string goaliesCsv = "Player ID,Player,Team,SO,G,A\r\n";
  for (const LeaguePlayer& player : league) {
    const auto count = [&](int category) { return std::to_string(Total(player, category, week)); };
    const std::string id = std::to_string(player.id);
    if (player.goalie) {
      goaliesJson += std::string(goaliesJson.back() == '[' ? "" : ",") + "{\"playerId\":" + id +
                     ",\"goalieFullName\":\"" + player.name + "\",\"teamAbbrevs\":\"" +
                     player.teams + "\",\"gamesPlayed\":41,\"wins\":20,\"shutouts\":" + count(6) +
                     ",\"goals\":0,\"assists\":" + count(0) + ",\"savePct\":0.912}";
      goaliesCsv += id + "," + player.name + "," + player.teams.substr(0, 3) + "," + count(6) +
                    ",0," + count(0) + "\r\n";
    } else {
      skatersJson += std::string(skatersJson.back() == '[' ? "" : ",") + "{\"playerId\":" + id +
                     ",\"skaterFullName\":\"" + player.name + "\",\"teamAbbrevs\":\"" +
                     player.teams + "\",\"gamesPlayed\":41,\"goals\":" + count(1) +
                     ",\"assists\":" + count(0) + ",\"points\":0,\"ppGoals\":" + count(4) +
                     ",\"shGoals\":" + count(3) + ",\"otGoals\":" + count(5) +
                     ",\"plusMinus\":3,\"shootingPct\":0.115}";
      skatersCsv += id + "," + player.name + "," + player.teams.substr(0, 3) + "," + count(1) +
                    "," + count(0) + "," + count(4) + "," + count(3) + "," + count(5) + "\r\n";
    }
  }
  Write(folder / "skaters.json",
        skatersJson + "],\"total\":" + std::to_string(kLeagueSkaters) + "}");
  Write(folder / "goalies.json",
        goaliesJson + "],\"total\":" + std::to_string(kLeagueGoalies) + "}");
  Write(folder / "skaters.csv", skatersCsv);
  Write(folder / "goalies.csv", goaliesCsv);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: import_bench <pucktally-import> <pucktally-history>\n");
    return 2;
  }
  const std::string import = fs::absolute(argv[1]).string();
  const std::string history = fs::absolute(argv[2]).string();
  const fs::path folder = ScratchFolder("import");
  BuildLargestSeason(folder, kSeasonGenerations);
  // Two weeks, so that every import in turn changes the counts of every player in play.
  const std::vector<LeaguePlayer> league = League();
  const fs::path weeks[] = {folder / "week1", folder / "week2"};
  WriteWeek(weeks[0], league, 20);
  WriteWeek(weeks[1], league, 21);
  const auto files = [&](const fs::path& week, const char* form) {
    return std::vector<std::string>{import, "-C", folder.string(),
                                    (week / (std::string("skaters.") + form)).string(),
                                    (week / (std::string("goalies.") + form)).string()};
  };
  std::vector<double> json, csv, correct, dryRun;
  for (int round = 0; round < kRounds; ++round) {
    // A player the import sets, so that each correction changes a count too.
    const std::vector<std::string> correction = {
        history,           "-C",     folder.string(), "correct",
        "Player Number 1", "--team", "TOR",           "goals=" + std::to_string(1000 + round)};
    json.push_back(TimeRun(files(weeks[0], "json")));
    correct.push_back(TimeRun(correction));
    csv.push_back(TimeRun(files(weeks[1], "csv")));
    correct.push_back(TimeRun(correction));
    // What the import costs before its save: the files read, matched and planned.
    std::vector<std::string> plan = files(weeks[0], "json");
    plan.insert(plan.begin() + 1, "--dry-run");
    dryRun.push_back(TimeRun(plan));
  }
  std::printf(
      "pucktally-import on the largest pool (30 x 20 picks, 600 players, every category)\n");
  std::printf("with a season of %d generations: a week of %d skaters and %d goalies, the\n",
              kSeasonGenerations, kLeagueSkaters, kLeagueGoalies);
  std::printf("pool's 600 among them, each run saved as a generation; median of %d in turns\n",
              kRounds);
  const double reference = Median(correct);
  std::printf("    pucktally-history correct, one player    %7.2f ms\n", reference);
  std::printf(
      "    import, the summaries (JSON)             %7.2f ms  %.2fx correct (target at most 2)\n",
      Median(json), Median(json) / reference);
  std::printf(
      "    import, the export (CSV)                 %7.2f ms  %.2fx correct (target at most 2)\n",
      Median(csv), Median(csv) / reference);
  std::printf(
      "    import --dry-run, the summaries          %7.2f ms  (the plan alone, nothing saved)\n",
      Median(dryRun));
  fs::remove_all(folder);
  return 0;
}
