#pragma once
// Plain characters: the printable ASCII that the program's fields take, that the printer
// and the standings text carry, and that no terminal or printer takes for an order.

#include <string>
#include <string_view>

constexpr bool IsPlain(char c) { return c >= ' ' && c <= '~'; }

// The text with every byte that is not plain written as '?'.
std::string PlainText(std::string_view text);
