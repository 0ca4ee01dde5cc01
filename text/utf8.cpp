/*
 * Decodes UTF-8 strictly and lays text out by characters instead of bytes. Utf8CharacterAt does
 * the validating; the layout functions measure with Utf8Width, which only counts bytes and relies
 * on its input being valid.
 */
#include "text/utf8.h"

#include <algorithm>
#include <cstdint>

size_t Utf8CharacterAt(std::string_view text, char32_t& point) {
  if (text.empty()) return 0;
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(0);
  size_t length = 0;
  char32_t lowest = 0;
  if (lead < 0x80) {
    point = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, lowest = 0x80, point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, lowest = 0x800, point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, lowest = 0x10000, point = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    point = point << 6 | (byte(i) & 0x3F);
  }
  // The lead byte alone does not rule out every overlong form: E0 80 AF decodes to 0x2F, below the
  // 0x800 that three bytes must reach.
  if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

size_t Utf8Width(std::string_view text) {
  // Every byte except a continuation byte (10xxxxxx) starts a character.
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string PaddedUtf8(std::string text, size_t width) {
  const size_t characters = Utf8Width(text);
  if (characters < width) text.append(width - characters, ' ');
  return text;
}

std::string WrappedUtf8(std::string_view text, size_t columns) {
  std::string wrapped;
  size_t lineWidth = 0;
  while (!text.empty()) {
    const size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    const size_t width = Utf8Width(word);
    // The 1 is the joining blank: with 10 columns, a width of 6 and a word of 4 make 11, so the
    // word moves down.
    if (lineWidth > 0 && lineWidth + 1 + width > columns) {
      wrapped += '\n';
      lineWidth = 0;
    } else if (lineWidth > 0) {
      wrapped += ' ';
      ++lineWidth;
    }
    wrapped += word;
    lineWidth += width;
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
  }
  return wrapped + '\n';
}
