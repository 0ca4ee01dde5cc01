#pragma once
// What the setup tests share: the keys a user types through setup, made from what the
// pool is to hold, so that a test states the pool and not the keystrokes; and the
// picture of a cleared area.

#include <array>
#include <string>
#include <vector>

#include "pool/pool_state.h"
#include "ui/headless_backend.h"

struct TypedPick {
  std::string name;
  int team;
};

struct TypedPerson {
  std::string name;
  std::vector<TypedPick> picks;  // every person the same number
};

// The weight of each category in display order; kNoPoints answers its question with N.
constexpr int kNoPoints = -1;
using TypedWeights = std::array<int, kCategoryCount>;

// The two sizes, then the key that ends "Hit any key to continue.".
void AddSizeKeys(HeadlessBackend& backend, int people, int picks);
// Y and the weight, or N, for each category, then the key for "Press any key to continue.".
void AddRuleKeys(HeadlessBackend& backend, const TypedWeights& weights);
// Every name and pick with its team, and the keys that end each person's messages.
void AddPeopleKeys(HeadlessBackend& backend, const std::vector<TypedPerson>& people);
// A whole setup: the above, then the keys for the completion and the save prompts.
void AddSetupKeys(HeadlessBackend& backend, const std::vector<TypedPerson>& people,
                  const TypedWeights& weights);

// 30 people with 20 picks each, all different players, entered in descending team order:
// the roster's sort has the most to do.
std::vector<TypedPerson> LargestPoolInDescendingTeams();

// The screen picture (tests/support/screen_picture.h) of a rectangle of blanks.
std::string BlankPicture(int width, int height);
