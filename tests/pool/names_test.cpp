#include "pool/names.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace {

TEST(ProperCase, FollowsTheWordStartRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"wAYNE gretzky", "Wayne Gretzky"},
      {"jean-guy", "Jean-guy"},
      {"o'connor", "O'connor"},
      {"MacInnis", "Macinnis"},
      {"st. louis", "St. Louis"},
      {"2nd line", "2Nd Line"},
      {"  two  blanks ", "  Two  Blanks "},
      {"", ""},
      {"\x90LAN", "\x90Lan"},
      {"--x", "--X"},
  };
  for (const auto& [typed, stored] : cases) EXPECT_EQ(ProperCase(typed), stored) << typed;
}
// Stored names as the program writes them, with a duplicate, a name that is not in
// proper case (a pool file the program did not write) and junk after a shorter name.
PoolState NamedPool() {
  PoolState pool;
  pool.personCount = 5;
  const char* const names[] = {"Ann Lee", "Jean-guy Roy", "Ann Lee", "bob orr", "Al"};
  for (int i = 1; i <= pool.personCount; ++i) pool.persons[i].name = names[i - 1];
  pool.persons[6].name = "Zed Beyond";  // beyond personCount: never found
  pool.persons[5].name = "Alexander";
  pool.persons[5].name = "Al";  // "exander" stays behind the length
  return pool;
}

struct NameCase {
  const char* what;
  const char* typed;
  int16_t found;
};

class PersonNamed : public ::testing::TestWithParam<NameCase> {};

TEST_P(PersonNamed, IsTheFirstWhoseStoredNameIsTheTypedOneInProperCase) {
  EXPECT_EQ(FindPersonNamed(NamedPool(), GetParam().typed), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PersonNamed,
    ::testing::Values(NameCase{"as stored", "Ann Lee", 1}, NameCase{"in capitals", "ANN LEE", 1},
                      NameCase{"in small letters", "jean-guy roy", 2},
                      NameCase{"a stored name not in proper case", "bob orr", 0},
                      NameCase{"with a trailing blank", "Ann Lee ", 0},
                      NameCase{"a beginning only", "Ann", 0},
                      NameCase{"the junk behind a shorter name", "Alexander", 0},
                      NameCase{"a short name", "al", 5}, NameCase{"the empty name", "", 0},
                      NameCase{"a person beyond the count", "Zed Beyond", 0}),
    NamedByWhat());

}  // namespace
