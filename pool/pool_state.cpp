#include "pool/pool_state.h"

#include <algorithm>

PoolState thePool;
bool poolInMemory = false;
bool poolChanged = false;

ShortName& ShortName::operator=(std::string_view text) {
  length = static_cast<uint8_t>(std::min<size_t>(text.size(), kShortNameLength));
  std::copy_n(text.begin(), length, characters.begin());
  return *this;
}
