#pragma once
// Numbers as text and back, as the screens and the printed reports write them.

#include <string>
#include <string_view>

// Decimal, without leading blanks or zeros.
std::string IntToText(int number);
// Leading blanks and a sign allowed; 0 for an empty text, anything that is not
// a whole number, or a number outside the 16-bit range.
int TextToInt(std::string_view text);
