/*
 * Turns people's standings into rows of a fixed-width text table, and labels a player with his
 * team's code. PeopleLines writes the heading and a row for each person of the later pool,
 * PeopleLeftLines the rows of those listed as gone; both go through PersonRow, which keeps their
 * columns aligned.
 */
#include "pool/pool_lines.h"

#include <string_view>

#include "pool/shared_ranks.h"
#include "pool/teams.h"
#include "text/cp437.h"
#include "text/utf8.h"

std::string PlayerLabel(const PlayerRecord& player) {
  return Utf8FromCp437(player.name.Text()) + " (" + std::string(LookupTeam(player.team).teamCode) +
         ")";
}

namespace {

// A rank and points, or "-" for a person not in that pool.
struct Standing {
  bool there = false;
  int16_t rank = 0, points = 0;
};

std::string PersonRow(std::string_view name, Standing before, Standing after,
                      std::string_view move) {
  // Right-aligned in its column, "-" where the person is not.
  const auto figure = [](bool there, int16_t number, size_t width) {
    const std::string text = there ? std::to_string(number) : std::string("-");
    // The test keeps the unsigned subtraction from wrapping: a figure wider than its column is
    // written whole and pushes the rest to the right. In width 4, 12 becomes two blanks and "12".
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
  };
  return "  " + PaddedUtf8(Utf8FromCp437(name), 28) + " " + figure(before.there, before.rank, 4) +
         " " + figure(before.there, before.points, 6) + "   " + figure(after.there, after.rank, 4) +
         " " + figure(after.there, after.points, 6) + "   " + std::string(move) + "\n";
}

}  // namespace

std::string PeopleLines(const PoolState& pool, const OneBased<PersonMovement, kMaxPersons>& people,
                        bool first) {
  std::string text =
      "People:                          before        after\n"
      "                               rank points   rank points   move\n";
  for (int16_t person = 1; person <= pool.personCount; ++person) {
    const PersonMovement& move = people[person];
    text += PersonRow(
        pool.persons[person].name.Text(), {!move.joined, move.rankBefore, move.pointsBefore},
        {true, move.rankAfter, move.pointsAfter}, first ? "new" : MovementWords(move));
  }
  return text;
}

// The numbers in left index the earlier pool, so name, rank and points all come from before; the
// empty second Standing prints as "-" twice.
std::string PeopleLeftLines(const PoolState& before, const std::vector<int16_t>& left) {
  const PersonRanks ranks = SharedRanks(before);
  std::string text;
  for (int16_t person : left)
    text += PersonRow(before.persons[person].name.Text(),
                      {true, ranks[person], before.persons[person].points}, {}, "left");
  return text;
}
