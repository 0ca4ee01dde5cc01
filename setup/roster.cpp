#include "setup/roster.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "pool/player_lookup.h"
#include "pool/pool_state.h"
#include "setup/setup_screen.h"
#include "ui/screen.h"

namespace {

constexpr Colours kNoticeColours{15, 1};  // white on blue
constexpr Colours kDoneColours{15, 4};    // white on red

struct ProgressLine {
  int row;  // "Done!" stands on the row below
  std::string_view text;
};

constexpr ProgressLine kPersonProgress{14, "Initializing Person # "};
constexpr ProgressLine kCollectProgress{16, "Setting up Hockey Player # "};
constexpr ProgressLine kSortProgress{18, "Sorting Hockey Players "};
constexpr ProgressLine kStatsProgress{20, "Initializing Hockey Player # "};

// Written over the previous line without clearing the row, so a shorter number leaves
// the end of a longer one standing. The sort writes one of these before every
// comparison, hundreds of thousands in a large pool, so the line is put together on the
// stack and written as one change; the backend shows the row by frames.
void WriteProgress(const ProgressLine& line, int number) {
  std::array<char, 48> text;
  char* end = std::copy(line.text.begin(), line.text.end(), text.begin());
  end = std::to_chars(end, text.end(), number).ptr;
  WriteConsoleLine(kSetupTextColumn, line.row, std::string_view(text.begin(), end));
}

void MarkDone(const ProgressLine& line) {
  WriteAt(kSetupTextColumn, line.row + 1, kDoneColours, "Done!");
}

}  // namespace

void BuildRoster() {
  WriteAt(kSetupTextColumn, 10, kNoticeColours, "Pucktally is setting itself up.");
  WriteAt(kSetupTextColumn, 11, kNoticeColours, "This may take awhile.  Please be patient.");
  ResetPersonPoints();
  CollectDistinctPlayers();
  SortPlayersByTeam();
  ResetPlayerStats();
}

void ResetPersonPoints() {
  for (int i = 1; i <= thePool.personCount; ++i) {
    thePool.persons[i].points = 0;
    WriteProgress(kPersonProgress, i);
  }
  MarkDone(kPersonProgress);
}

// The roster grows as it is collected, so each pick is looked for among the players
// added before it.
void CollectDistinctPlayers() {
  thePool.playerCount = 0;
  for (int i = 1; i <= thePool.personCount; ++i) {
    const PersonRecord& person = thePool.persons[i];
    for (int pick = 1; pick <= thePool.picksPerPerson; ++pick) {
      if (FindPlayerForPick(thePool, person.picks[pick], person.pickTeams[pick]) != 0) continue;
      PlayerRecord& added = thePool.players[++thePool.playerCount];
      added.name = person.picks[pick];
      added.team = person.pickTeams[pick];
      WriteProgress(kCollectProgress, thePool.playerCount);
    }
  }
  MarkDone(kCollectProgress);
}

void SortPlayersByTeam() {
  // An exchange sort: equal teams are never exchanged, which keeps a team's players in
  // their order of first appearance. Only name and team move; the next step sets the rest.
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int i = 1; i < thePool.playerCount; ++i) {
      WriteProgress(kSortProgress, i);
      PlayerRecord& first = thePool.players[i];
      PlayerRecord& second = thePool.players[i + 1];
      if (first.team > second.team) {
        std::swap(first.name, second.name);
        std::swap(first.team, second.team);
        exchanged = true;
      }
    }
  }
  MarkDone(kSortProgress);
}

void ResetPlayerStats() {
  for (int j = 1; j <= thePool.playerCount; ++j) {
    PlayerRecord& player = thePool.players[j];
    player.stats = {};
    player.active = true;
    player.points = 0;
    WriteProgress(kStatsProgress, j);
  }
  MarkDone(kStatsProgress);
}
