// The page writes the columns of the program's own words as they are, unescaped: none of
// those words may hold a character that markup gives a meaning.

#include <gtest/gtest.h>

#include <string_view>

#include "pool/person_movement.h"
#include "pool/teams.h"

namespace {

constexpr std::string_view kMarkupCharacters = "&<>\"'";

TEST(ProgramWords, NoTeamHoldsACharacterOfMarkup) {
  for (int team = 1; team <= kTeamCount; ++team) {
    const TeamRow& row = LookupTeam(static_cast<int16_t>(team));
    EXPECT_EQ(row.teamCode.find_first_of(kMarkupCharacters), std::string_view::npos)
        << row.teamCode;
    EXPECT_EQ(row.teamName.find_first_of(kMarkupCharacters), std::string_view::npos)
        << row.teamName;
  }
  const TeamRow& unknown = LookupTeam(0);
  EXPECT_EQ(unknown.teamName.find_first_of(kMarkupCharacters), std::string_view::npos);
  EXPECT_EQ(unknown.teamCode.find_first_of(kMarkupCharacters), std::string_view::npos);
}

TEST(ProgramWords, NoMovementHoldsACharacterOfMarkup) {
  PersonMovement up{false, 3, 1}, down{false, 1, 4}, same{false, 2, 2}, fresh{true};
  for (const PersonMovement& move : {up, down, same, fresh})
    EXPECT_EQ(MovementWords(move).find_first_of(kMarkupCharacters), std::string::npos)
        << MovementWords(move);
}

}  // namespace
