#pragma once
// Small pools for whole updates with scripted keys: the rules, the roster and the
// people are set directly, and each typed value is its text followed by Enter.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pool/pool_state.h"
#include "tests/support/pool_builder.h"
#include "tests/support/toolkit_fixture.h"
#include "ui/keys.h"

// Keys that end the update's messages and answer its questions; no field takes them,
// so the screen at each is the screen at that moment of the update.
constexpr int kEndOfPlayersKey = 'x';
constexpr int kNoMoreTeams = 'n';

class UpdateTest : public ToolkitTest {
 protected:
  struct Rule {
    StatCategory category;
    int16_t weight;
  };
  struct Player {
    const char* name;
    int16_t team;
    bool active = true;
  };

  // Only these categories are enabled, with these weights; every other weight is 0.
  static void SetRules(std::initializer_list<Rule> rules) {
    thePool.rules = ScoringRules{};
    for (const Rule& rule : rules) GivePoints(thePool, rule.category, rule.weight);
  }
  static void EnableAllCategories() {
    for (StatCategory category : kStorageOrder) thePool.rules.enabled[category] = true;
  }
  static void SetRoster(std::initializer_list<Player> roster) {
    thePool.playerCount = 0;
    for (const Player& entry : roster)
      thePool.players[AddPlayer(thePool, entry.name, entry.team)].active = entry.active;
  }
  // One person for each list of player numbers, each pick the name and team of that
  // player. Everybody has the same number of picks.
  static void SetPeople(std::initializer_list<std::vector<int>> picksOfEach) {
    thePool.personCount = 0;
    thePool.picksPerPerson = 0;
    for (const std::vector<int>& picks : picksOfEach) {
      if (picks.size() != picksOfEach.begin()->size()) ADD_FAILURE() << "picks of unequal number";
      const int person = AddPerson(thePool, "Person " + std::to_string(thePool.personCount + 1));
      for (int player : picks) AddPickOf(thePool, person, player);
    }
  }

  // Each text typed into one field and confirmed with Enter.
  void TypeValues(std::initializer_list<std::string_view> values) {
    for (std::string_view value : values) {
      backend.AddText(value);
      backend.AddKeys({kKeyEnter});
    }
  }
  // The end-of-players message taken off and no team eliminated.
  void EndWithoutEliminations() { backend.AddKeys({kEndOfPlayersKey, kNoMoreTeams}); }

  static PlayerRecord& PlayerNumber(int number) { return thePool.players[number]; }
  static int16_t Count(int player, StatCategory category) {
    return thePool.players[player].stats[category];
  }
};
