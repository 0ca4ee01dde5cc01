#pragma once
// The report screens on the in-memory screen: a pool in memory made of the people and
// players a test adds, the main menu's backdrop under the screen, and a check that a
// report leaves the pool as it found it.

#include <cstdint>
#include <map>
#include <string_view>

#include "pool/pool_state.h"
#include "tests/support/toolkit_fixture.h"

inline constexpr int kContinueKey = kKeyPgDn;  // taken by "Press any key to continue."
inline constexpr int kCloseKey = kKeyF10;      // taken by the message that ends a screen

class ReportTest : public ToolkitTest {
 protected:
  void SetUp() override;

  // The next person, with no picks yet; returns the person's number.
  static int AddPerson(std::string_view name, int points);
  // The next player of the roster, active; returns the player's number.
  static int AddPlayer(std::string_view name, int team, int points);
  // The next pick of a person; picksPerPerson grows to hold it.
  static void AddPick(int person, std::string_view name, int team);

  // Keys for a paged screen of that many lines: a continue key per page but the last,
  // then the closing key.
  static void AddPagingKeys(HeadlessBackend& keys, int lines);

  // Runs the report and expects the pool and poolChanged as they were before.
  static void RunAndExpectPoolUntouched(void (*report)());
};

// Keeps the screen only at the keys whose numbers it was told to Keep (the first key
// taken is 1), so a long scripted run holds a few screens instead of one at every key.
class ScreensAtKeyNumbers : public HeadlessBackend {
 public:
  int WaitForKey(int timeoutMs) override;
  const ScreenBuffer& At(size_t keyNumber) const { return kept_.at(keyNumber); }
  void Keep(size_t keyNumber) { kept_.emplace(keyNumber, ScreenBuffer{}); }

 private:
  std::map<size_t, ScreenBuffer> kept_;
};
