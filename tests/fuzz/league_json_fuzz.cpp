// Feeds arbitrary bytes to the reader of the league statistics service's summaries: a
// refusal or rows as the import takes them, never a crash, however the JSON is nested.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "import/league_json.h"
#include "tests/fuzz/league_reading_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The parser takes only valid UTF-8 within a text, so every name read is.
  CheckReading(ReadLeagueJson(text), true);
  return 0;
}
