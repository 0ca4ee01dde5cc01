/*
 * Checks how a name given in UTF-8 is turned into the forms a pool may store, and how a person is
 * found by them. The form in code-page bytes comes first and the one with those letters dropped
 * second; where both are equal, one is left. The search follows that order, so the first form
 * decides before the second is tried.
 */
#include "pool/given_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace {

struct FormsCase {
  const char* what;
  std::string given;
  std::vector<std::string> forms;
};

// Both forms are cut to 30 bytes, and letters are dropped before the cut: without its first letter
// the last name has room for one more at the end, "Abcdefghi" instead of "Abcdefgh". The byte \x84
// does not take the word's capital, which goes to the B after it.
const FormsCase kFormsCases[] = {
    {"plain ascii in other capitals", "wAYNE gretzky", {"Wayne Gretzky"}},
    {"code-page letters", "j\u00e4\u00e4skel\u00e4inen", {"J\x84\x84skel\x84inen", "Jskelinen"}},
    {"a letter the field drops", "Jean-Fran\u00e7ois", {"Jean-fran\x87ois", "Jean-franois"}},
    {"a character no glyph shows", "\u4e2d ken", {" Ken"}},
    {"a control character",
     "a\x1b"
     "b",
     {"Ab"}},
    {"longer than the field",
     "abcdefghij abcdefghij abcdefghij abc",
     {"Abcdefghij Abcdefghij Abcdefgh"}},
    {"longer than the field in code-page letters",
     "\u00e4bcdefghij abcdefghij abcdefghij",
     {"\x84"
      "Bcdefghij Abcdefghij Abcdefgh",
      "Bcdefghij Abcdefghij Abcdefghi"}},
    {"not utf-8", "Jos\xe9", {"Jos"}},
};

class StoredFormsTest : public ::testing::TestWithParam<FormsCase> {};

TEST_P(StoredFormsTest, AreTheGlyphsBytesThenTheNameTyped) {
  EXPECT_EQ(StoredFormsOf(GetParam().given), GetParam().forms);
}

INSTANTIATE_TEST_SUITE_P(Names, StoredFormsTest, ::testing::ValuesIn(kFormsCases), NamedByWhat());

// A pool file another program wrote: a name in code-page letters, and one whose letters
// were dropped as the program's field drops them.
PoolState PoolOfNames() {
  PoolState pool;
  const char* const names[] = {"Jskelinen", "J\x84\x84skel\x84inen", "Jean-franois", "Ann Lee"};
  pool.personCount = 4;
  for (int person = 1; person <= pool.personCount; ++person)
    pool.persons[person].name = names[person - 1];
  return pool;
}

// A person of 0 means that nobody is found.
struct PersonCase {
  const char* what;
  std::string given;
  int16_t person;
};

// The first name fits person 2 by its first form and person 1 by its second, so the order of forms
// outweighs the lower number. "Ann Lëe" loses its letter and becomes "Ann Le", which is not "Ann
// Lee".
const PersonCase kPersonCases[] = {
    {"by the glyphs shown before the letters typed", "J\u00e4\u00e4skel\u00e4inen", 2},
    {"by the letters typed", "jskelinen", 1},
    {"as the field takes it", "jean-fran\u00e7ois", 3},
    {"in other capitals", "ANN LEE", 4},
    {"nobody of a letter more", "Ann L\u00ebe", 0},
    {"nobody", "Zed", 0},
};

class FindPersonGivenTest : public ::testing::TestWithParam<PersonCase> {};

TEST_P(FindPersonGivenTest, FindsThePersonTheProgramWould) {
  EXPECT_EQ(FindPersonGiven(PoolOfNames(), GetParam().given), GetParam().person);
}

INSTANTIATE_TEST_SUITE_P(People, FindPersonGivenTest, ::testing::ValuesIn(kPersonCases),
                         NamedByWhat());

}  // namespace
