// Feeds arbitrary bytes to the readers of what the history holds on disk, where anyone
// may have changed it: a generation's note and a folder's name. Whatever either accepts
// must come back the same through its writer, so that nothing the history reads is taken
// for something it did not say.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "season/generation_names.h"
#include "season/generation_note.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<GenerationNote> note = ParseNote(text)) {
    const std::optional<GenerationNote> again = ParseNote(NoteText(*note));
    Require(again && *again == *note);
  }
  if (const std::optional<GenerationName> name = ParseGenerationName(text)) {
    const SaveTime time = std::chrono::system_clock::from_time_t(name->seconds) +
                          std::chrono::milliseconds(name->milliseconds);
    Require(NameOfGeneration(time, name->sequence) == text);
  }
  return 0;
}
