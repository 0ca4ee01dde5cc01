/*
 * Converts between integers and decimal text, with one lenient reader and one strict one.
 */
#include "text/text.h"

#include <charconv>
#include <cstdint>
#include <limits>

std::string IntToText(int number) { return std::to_string(number); }

int TextToInt(std::string_view text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i == text.size()) return 0;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
    // Checked at each digit, so value cannot overflow however long the text is; 32768 passes
    // because -32768 is valid.
    if (value > 32768) return 0;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int16_t>::max()) return 0;
  return static_cast<int>(value);
}

std::optional<int> WholeNumber(std::string_view text, int highest) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars accepts a minus sign and stops quietly at the first non-digit, so "-0" and "12a"
  // need these checks.
  if (text.empty() || text.front() == '-' || error != std::errc{} ||
      end != text.data() + text.size() || number > highest)
    return std::nullopt;
  return number;
}
