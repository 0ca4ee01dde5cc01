#include "pool/pool_lines.h"

#include <cstdio>

#include "pool/teams.h"
#include "text/cp437.h"
#include "text/utf8.h"

std::string PlayerLabel(const PlayerRecord& player) {
  return Utf8FromCp437(player.name.Text()) + " (" + std::string(LookupTeam(player.team).teamCode) +
         ")";
}

std::string PeopleLines(const PoolState& pool, const OneBased<PersonMovement, kMaxPersons>& people,
                        bool first) {
  std::string text =
      "People:                          before        after\n"
      "                               rank points   rank points   move\n";
  for (int16_t person = 1; person <= pool.personCount; ++person) {
    const PersonMovement& move = people[person];
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, " %4d %6d   %4d %6d   ", move.rankBefore,
                  move.pointsBefore, move.rankAfter, move.pointsAfter);
    text += "  " + PaddedUtf8(Utf8FromCp437(pool.persons[person].name.Text()), 28) + numbers +
            (first ? "new" : MovementWords(move)) + "\n";
  }
  return text;
}
