#pragma once
// The pool keeps its names as bytes of code page 437, the character set of the screens
// and of the printer; shared standings are read in UTF-8.

#include <string>
#include <string_view>

std::string Utf8FromCp437(std::string_view text);
// The same text appended to `out`.
void AppendUtf8FromCp437(std::string& out, std::string_view text);
