#pragma once
// Text from outside the pool (a note of the history, a word of the command line) as the
// companion commands write it. Their output may go straight to a terminal, which takes
// control bytes as orders (an ESC or a C1 CSI starts a sequence that sets the window's
// title or clears the screen), so none of them is ever written as it is.

#include <string>
#include <string_view>

// The text with every C0 control byte, DEL, C1 control (U+0080 to U+009F) and byte that
// is not part of valid UTF-8 written as '?', a character of several bytes as one '?';
// every other character of valid UTF-8 stays as it is.
std::string SafeText(std::string_view text);
