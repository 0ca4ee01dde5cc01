/*
 * Looks up a fixed table of terminfo capabilities and hands the decoder each byte sequence found,
 * with the program's own key code.
 */
#include "ui/terminal_keys.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <array>

#include "ui/keys.h"

namespace {

struct DescribedKey {
  const char* capability;
  int code;
};

// F2 to F9 are offsets from kKeyF1, kf5 giving kKeyF1 + 4, so those codes must stay consecutive.
constexpr auto kDescribedKeys = std::to_array<DescribedKey>({
    {"kcuu1", kKeyUp},   {"kcud1", kKeyDown}, {"kcub1", kKeyLeft}, {"kcuf1", kKeyRight},
    {"khome", kKeyHome}, {"kend", kKeyEnd},   {"kich1", kKeyIns},  {"kdch1", kKeyDel},
    {"kpp", kKeyPgUp},   {"knp", kKeyPgDn},   {"kent", kKeyEnter}, {"kf1", kKeyF1},
    {"kf2", kKeyF1 + 1}, {"kf3", kKeyF1 + 2}, {"kf4", kKeyF1 + 3}, {"kf5", kKeyF1 + 4},
    {"kf6", kKeyF1 + 5}, {"kf7", kKeyF1 + 6}, {"kf8", kKeyF1 + 7}, {"kf9", kKeyF1 + 8},
    {"kf10", kKeyF10},
});

}  // namespace

void AddDescribedKeys(KeyDecoder& decoder) {
  for (const DescribedKey& key : kDescribedKeys) {
    const char* bytes = tigetstr(key.capability);
    // Null means the terminal lacks the key, -1 that the name is no string capability; neither
    // points to text.
    if (bytes != nullptr && bytes != reinterpret_cast<const char*>(-1))
      decoder.AddSequence(bytes, key.code);
  }
}
