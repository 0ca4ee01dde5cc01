/*
 * Turns a pool described as data into the keys that setup reads, and builds the largest pool and
 * blank pictures to compare with. AddSetupKeys joins the pieces in the order of the prompts:
 * sizes, rules, people, closing keys.
 */
#include "tests/setup/setup_test_support.h"

#include "ui/keys.h"

void AddSizeKeys(HeadlessBackend& backend, int people, int picks) {
  backend.AddText(std::to_string(people) + "\r" + std::to_string(picks) + "\r");
  backend.AddKeys({kKeySpace});
}

void AddRuleKeys(HeadlessBackend& backend, const TypedWeights& weights) {
  for (int weight : weights) {
    if (weight == kNoPoints) {
      backend.AddText("n");
    } else {
      backend.AddText("Y");
      backend.AddText(std::to_string(weight));
      backend.AddText("\r");
    }
  }
  backend.AddKeys({kKeySpace});
}

void AddPeopleKeys(HeadlessBackend& backend, const std::vector<TypedPerson>& people) {
  for (const TypedPerson& person : people) {
    backend.AddText(person.name + "\r");
    backend.AddKeys({kKeySpace});
    for (const TypedPick& pick : person.picks)
      backend.AddText(pick.name + "\r" + std::to_string(pick.team) + "\r");
    backend.AddKeys({kKeySpace});
  }
}

void AddSetupKeys(HeadlessBackend& backend, const std::vector<TypedPerson>& people,
                  const TypedWeights& weights) {
  // The first person sets the number of picks, so the list must not be empty and everyone in it
  // needs equally many picks.
  AddSizeKeys(backend, static_cast<int>(people.size()),
              static_cast<int>(people.front().picks.size()));
  AddRuleKeys(backend, weights);
  AddPeopleKeys(backend, people);
  // One key for the completion message, one for the save prompt.
  backend.AddKeys({kKeySpace, kKeySpace});
}

std::vector<TypedPerson> LargestPoolInDescendingTeams() {
  std::vector<TypedPerson> people;
  constexpr int kPerTeam = kMaxPlayers / kTeamCount;
  for (int i = 1; i <= kMaxPersons; ++i) {
    TypedPerson person{"Person " + std::to_string(i), {}};
    for (int j = 1; j <= kMaxPicks; ++j) {
      // Teams run downwards in blocks of 600 / 24 = 25: picks 1 to 25 get team 24, pick 26 gets 24
      // - 25 / 25 = 23, and pick 600 gets 1.
      const int pick = (i - 1) * kMaxPicks + j;  // 1 to 600
      person.picks.push_back(
          {"Player " + std::to_string(pick), kTeamCount - (pick - 1) / kPerTeam});
    }
    people.push_back(person);
  }
  return people;
}

std::string BlankPicture(int width, int height) {
  // Starts with a line break, as the raw-string pictures do.
  std::string picture = "\n";
  for (int row = 0; row < height; ++row) picture += std::string(width, ' ') + "\n";
  return picture;
}
