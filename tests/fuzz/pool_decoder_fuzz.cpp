// Feeds arbitrary bytes to the pool decoder as if they were the four pool files, and
// walks everything a loaded pool lets the program reach. Under the address and undefined
// behaviour checks this shows that no value in a file leads outside the pool's arrays.

#include <cstddef>
#include <cstdint>

#include "pool/pool_state.h"
#include "pool/teams.h"
#include "store/pool_image.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

void RequireName(const ShortName& name) { Require(name.Text().size() <= kShortNameLength); }

void RequireTeam(int16_t number) { Require(LookupTeam(number).teamCode.size() == 3); }

// What the reports and the update visit: the people in use with their picks, and the
// players in use.
void WalkPool(const PoolState& pool) {
  for (int person = 1; person <= pool.personCount; ++person) {
    RequireName(pool.persons[person].name);
    for (int pick = 1; pick <= pool.picksPerPerson; ++pick) {
      RequireName(pool.persons[person].picks[pick]);
      RequireTeam(pool.persons[person].pickTeams[pick]);
    }
  }
  for (int player = 1; player <= pool.playerCount; ++player) {
    RequireName(pool.players[player].name);
    RequireTeam(pool.players[player].team);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Repeating the input over the whole image puts fuzzed bytes in every field, however
  // short the input is.
  static PoolImage image;
  for (size_t i = 0; i < image.bytes.size(); ++i) image.bytes[i] = data[i % size];
  static PoolState pool;
  if (!DecodePool(image, pool)) return 0;
  WalkPool(pool);

  // What was accepted saves and loads back as it is.
  static PoolImage saved;
  static PoolState reloaded;
  EncodePool(pool, saved);
  Require(DecodePool(saved, reloaded));
  Require(reloaded == pool);
  static PoolImage savedAgain;
  EncodePool(reloaded, savedAgain);
  Require(savedAgain.bytes == saved.bytes);
  return 0;
}
