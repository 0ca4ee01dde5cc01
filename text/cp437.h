#pragma once
// The glyphs of code page 437 as the terminal can show them: a Unicode code
// point for UTF-8 terminals and a legible ASCII stand-in for all others.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

char32_t Cp437ToUnicode(uint8_t glyph);
char Cp437ToAscii(uint8_t glyph);

// Appends the glyph as UTF-8 when unicode is set, else as its ASCII stand-in.
void AppendGlyph(std::string& out, uint8_t glyph, bool unicode);

// Text kept in code page 437 (the pool's names) as UTF-8, for what the companion commands
// write: every byte becomes its glyph, so no byte of a name can act as a control character.
std::string Utf8FromCp437(std::string_view text);
// Whether the text is the same in both: the characters 32 to 126 alone, as most names are.
bool SameInUtf8(std::string_view cp437);
// The other way: the code-page bytes whose glyphs a UTF-8 text shows, so that a name typed
// as the companion commands show it finds the stored name (a blank is byte 32, never the
// blank glyph of byte 0). None when a character has no glyph or the text is not UTF-8.
std::optional<std::string> Cp437FromUtf8(std::string_view utf8);
