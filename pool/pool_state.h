#pragma once
// The one pool the program keeps in memory, its records and limits, and the run flags
// with the one copy of the pool they keep.
//
// Every array of the pool is indexed from 1, the way the pool counts its people, picks,
// players and categories: persons[1] is the first person, stats[StatCategory::Goals] a
// player's goals. OneBased holds exactly N items (no unused slot 0); the caller keeps the
// index within 1..N, as the counts of a pool in memory always do.
// Every integer of the pool is 16-bit signed and every flag one byte; the arrays are sized
// for the largest pool, so nothing is allocated while the program runs.

#include <array>
#include <cstdint>
#include <string_view>

constexpr int kMaxPersons = 30;
constexpr int kMaxPicks = 20;
constexpr int kMaxPlayers = 600;
constexpr int kTeamCount = 24;
constexpr int kShortNameLength = 30;

static_assert(sizeof(bool) == 1, "the pool's flags are one byte each");

template <typename T, int N, typename Index = int>
struct OneBased {
  std::array<T, N> items{};

  constexpr T& operator[](Index index) { return items[static_cast<int>(index) - 1]; }
  constexpr const T& operator[](Index index) const { return items[static_cast<int>(index) - 1]; }
  bool operator==(const OneBased&) const = default;
};

// The seven scoring categories. The value of each is its storage index: the index of
// stats, enabled and weight, and the order of the categories in the pool files.
enum class StatCategory : uint8_t {
  Assists = 1,
  Goals,
  Unassisted,
  ShortHanded,
  PowerPlay,
  Overtime,
  Shutouts,
};
constexpr int kCategoryCount = 7;

// The one table of the categories: each in storage order, with its place in the display
// order that every screen and printout walks (goals first), and the words every feature
// and command shows for it, so that no screen, printout or command types them again.
struct CategoryRow {
  StatCategory category;
  int displayPlace;                // 1 to 7
  std::string_view updatePrompt;   // asks for the new events of one player
  std::string_view header;         // a count column on the person stats screen
  std::string_view printedHeader;  // the same column on paper, five characters
  std::string_view word;           // the category on a command line, in lower case
};
inline constexpr auto kCategoryTable = std::to_array<CategoryRow>({
    {StatCategory::Assists, 2, "Enter number of assists :", "Asst", "Asst ", "assists"},
    {StatCategory::Goals, 1, "Enter Number of goals :", "Goal", "Goal ", "goals"},
    {StatCategory::Unassisted, 3, "Enter number of unassisted goals :", "Unat", "Unat ",
     "unassisted"},
    {StatCategory::ShortHanded, 4, "Enter number of short-handed goals :", "Shrt", "Shrt ",
     "short-handed"},
    {StatCategory::PowerPlay, 5, "Enter number of power play goals :", "Powr", "Powr ",
     "power-play"},
    {StatCategory::Overtime, 6, "Enter number of overtime goals :", " OT", " OT  ", "overtime"},
    {StatCategory::Shutouts, 7, "Enter number of shutouts :", "Shut", "Shut ", "shutouts"},
});
static_assert(kCategoryTable.size() == kCategoryCount, "one row for every category");

constexpr bool RowsInStorageOrder() {
  for (int i = 0; i < kCategoryCount; ++i)
    if (static_cast<int>(kCategoryTable[i].category) != i + 1) return false;
  return true;
}
static_assert(RowsInStorageOrder(), "CategoryInfo finds a category's row by its storage index");

constexpr const CategoryRow& CategoryInfo(StatCategory category) {
  return kCategoryTable[static_cast<int>(category) - 1];
}

using CategoryOrder = std::array<StatCategory, kCategoryCount>;

constexpr CategoryOrder StorageOrder() {
  CategoryOrder order{};
  for (int i = 0; i < kCategoryCount; ++i) order[i] = kCategoryTable[i].category;
  return order;
}
constexpr CategoryOrder DisplayOrder() {
  CategoryOrder order{};
  for (const CategoryRow& row : kCategoryTable) order[row.displayPlace - 1] = row.category;
  return order;
}
inline constexpr CategoryOrder kStorageOrder = StorageOrder();
inline constexpr CategoryOrder kDisplayOrder = DisplayOrder();

// A count, points or a total that would pass the 16-bit range stays at its end instead
// of wrapping round to the other sign.
constexpr int16_t SaturatedInt16(long value) {
  return static_cast<int16_t>(value > INT16_MAX   ? INT16_MAX
                              : value < INT16_MIN ? INT16_MIN
                                                  : value);
}

template <typename T>
using PerCategory = OneBased<T, kCategoryCount, StatCategory>;

// A text of at most 30 characters held as a length byte and 30 character bytes. Only the
// first `length` characters count; the bytes after them are kept as they are (they may
// hold the end of a longer name assigned before) and mean nothing.
struct ShortName {
  uint8_t length = 0;
  std::array<char, kShortNameLength> characters{};

  // Keeps the first 30 characters of a longer text.
  ShortName& operator=(std::string_view text);
  std::string_view Text() const { return {characters.data(), length}; }
  // Same length and the same characters, byte for byte.
  bool operator==(const ShortName& other) const { return Text() == other.Text(); }
};

struct ScoringRules {
  PerCategory<bool> enabled;    // points are given for this category
  PerCategory<int16_t> weight;  // points per event, 0 to 10; 0 whenever not enabled
  bool operator==(const ScoringRules&) const = default;
};

struct PersonRecord {
  ShortName name;
  OneBased<ShortName, kMaxPicks> picks;    // 1 to picksPerPerson in use
  OneBased<int16_t, kMaxPicks> pickTeams;  // each pick's team number, 1 to 24
  int16_t points = 0;                      // sum of the points of the person's picks
  bool operator==(const PersonRecord&) const = default;
};

// A distinct hockey player: a name together with a team.
struct PlayerRecord {
  ShortName name;
  int16_t team = 0;
  PerCategory<int16_t> stats;  // running counts
  bool active = false;         // the team is still in the playoffs
  int16_t points = 0;          // sum of stats times weight
  bool operator==(const PlayerRecord&) const = default;
};

struct PoolState {
  int16_t personCount = 0;     // 1 to 30 once a pool exists
  int16_t picksPerPerson = 0;  // 1 to 20
  int16_t playerCount = 0;     // 1 to 600
  ScoringRules rules;
  OneBased<PersonRecord, kMaxPersons> persons;
  OneBased<PlayerRecord, kMaxPlayers> players;
  bool operator==(const PoolState&) const = default;
};

// The single pool of the run, empty (all zero) until it is loaded or set up.
extern PoolState thePool;

// The run flags, read anywhere and set only through the functions below, which the
// program's shell (app/) and its features call; nothing under them sets a flag.
//
// A pool exists for this run. Set by a load or a setup; never set back to false.
extern const bool& poolInMemory;
// The pool in memory is not the one on disk (it was updated, or the save that ends
// setup failed), so it is saved at Quit.
extern const bool& poolChanged;
// Quit was chosen: the main menu loop ends.
extern const bool& quitRequested;
// A setup has built its pool and the pool is not on disk yet: whichever save writes it,
// the setup's own, Quit's or a hang-up's, starts the season with it.
extern const bool& setupAwaitingSave;

void NotePoolInMemory();
void NotePoolChanged();
void RequestQuit();
// Quit's save failed: the main menu comes back, so that the user can make room and Quit
// again.
void WithdrawQuit();
// Once the roster is built; also keeps thePool, the complete setup, as the pool a hang-up
// saves.
void NoteSetupAwaitingSave();
// Once a save has written the setup's pool.
void NoteSetupSaved();
// The pool a hang-up saves: thePool as the last completed operation that changed it left
// it, never one an interrupted update left half way.
const PoolState& CompletedPool();
void KeepCompletedPool();
// Every flag false and no completed pool, as a start of the program finds them.
void ResetRunFlags();
