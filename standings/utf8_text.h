#pragma once
// The pool keeps its names as bytes of code page 437, the character set of the screens
// and of the printer; shared standings are read in UTF-8.

#include <string>
#include <string_view>

// Whether the text is the same in both: the characters 32 to 126 alone, as most names are.
bool SameInUtf8(std::string_view cp437);

std::string Utf8FromCp437(std::string_view text);
