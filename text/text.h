#pragma once
// Numbers as text and back, as the screens and the printed reports write them.

#include <optional>
#include <string>
#include <string_view>

// Decimal, without leading blanks or zeros.
std::string IntToText(int number);
// Leading blanks and a sign allowed; 0 for an empty text, anything that is not
// a whole number, or a number outside the 16-bit range.
int TextToInt(std::string_view text);
// A word of the command line or of a note that must be a whole number: its digits alone,
// 0 to highest; none for anything else.
std::optional<int> WholeNumber(std::string_view text, int highest);
