#pragma once
// What a real keyboard sends, as the screen tests type it: the bytes go through the key
// decoder the terminal backend uses, so a test of Tab, F11 or a UTF-8 character gets the
// key codes the program would get.

#include <string_view>
#include <vector>

#include "ui/headless_backend.h"

// The key codes the bytes make, all sent at once (a lone Esc included).
std::vector<int> KeysOfBytes(std::string_view bytes);
// Scripts those codes, in order.
void AddTypedBytes(HeadlessBackend& backend, std::string_view bytes);

struct TypedKey {
  const char* what;
  std::string_view bytes;
};

// Keys that have no use anywhere in the program and no code of their own: each is one
// key where any key will do, and a no at a [Y/N] question.
inline constexpr TypedKey kKeysWithoutAUse[] = {
    {"Tab", "\t"},
    {"Ctrl-A", "\x01"},
    {"Ctrl-C", "\x03"},
    {"F11", "\033[23~"},
    {"Shift-Tab", "\033[Z"},
    {"Ctrl-Up", "\033[1;5A"},
    {"Alt-y", "\033y"},
    {"Alt-Esc", "\033\033"},
    {"Alt-Up", "\033\033[A"},
    {"a byte above 127", "\xff"},
    {"a two-byte UTF-8 character", "\xc3\xa9"},
    {"a four-byte UTF-8 character", "\xf0\x9f\x98\x80"},
};
