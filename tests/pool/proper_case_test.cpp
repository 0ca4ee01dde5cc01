/*
 * Checks that the first letter of each blank-separated word becomes a capital, even behind digits,
 * hyphens or other bytes, and that the letters after it become small.
 */
#include "pool/proper_case.h"

#include <gtest/gtest.h>

#include <utility>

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

}  // namespace
