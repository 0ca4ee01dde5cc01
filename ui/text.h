#pragma once
// Small text services of the toolkit.

#include <string>
#include <string_view>

// Lower-cases A to Z, then capitalises the first letter a to z of every
// blank-separated word; characters before that letter keep the word open.
std::string ProperCase(std::string_view text);
// Decimal, without leading blanks or zeros.
std::string IntToText(int number);
// Leading blanks and a sign allowed; 0 for an empty text, anything that is not
// a whole number, or a number outside the 16-bit range.
int TextToInt(std::string_view text);
