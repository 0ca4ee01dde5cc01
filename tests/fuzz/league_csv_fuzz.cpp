// Feeds arbitrary bytes to the reader of a spreadsheet's export, with a column named as
// the command line names one: a refusal or rows as the import takes them, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "import/league_csv.h"
#include "tests/fuzz/league_reading_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const std::vector<NamedColumn> kNamed = {{"GWG", StatCategory::Overtime}};
  CheckReading(ReadLeagueCsv(text, kNamed), IsUtf8(text));
  return 0;
}
