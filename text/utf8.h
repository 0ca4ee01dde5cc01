#pragma once
// Reading UTF-8 a character at a time, strictly: what comes from outside is taken for a
// character only when it is one.

#include <cstddef>
#include <string>
#include <string_view>

// The length of the valid UTF-8 character at the start of text, with its code point in
// point; 0 when the first byte starts none (a stray continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF, a sequence cut short) or text is empty.
size_t Utf8CharacterAt(std::string_view text, char32_t& point);

// The width in characters of valid UTF-8: a name's glyphs may take several bytes, each
// one column.
size_t Utf8Width(std::string_view text);
// Filled with blanks to the width in characters.
std::string PaddedUtf8(std::string text, size_t width);
// The text in lines of at most `columns` characters, broken at blanks (a word longer than
// that stands whole on a line of its own); each line ends with a line break.
std::string WrappedUtf8(std::string_view text, size_t columns);
