/*
 * Turns the text or number of a statistics cell into a checked 16-bit count or a worded problem,
 * and a team cell into a row's codes. Text is trimmed, tested for digits and parsed, then goes
 * through the same range check as a number that arrives whole. Problems quote the value through
 * the shortening used for display.
 */
#include "import/row_values.h"

#include <algorithm>
#include <charconv>

#include "text/safe_text.h"
#include "text/utf8.h"

namespace {

// Enough of a value or header to know it by.
constexpr size_t kShownCharacters = 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// "TOT", or a number of teams then "TM" ("2TM"): the row of a player over all his teams.
bool IsTotalOfSeveral(std::string_view code) {
  if (code == "TOT") return true;
  // A bare "TM" has no number before it and stays an ordinary code.
  return code.size() > 2 && code.substr(code.size() - 2) == "TM" &&
         AllDigits(code.substr(0, code.size() - 2));
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

CountReading CountOfWhole(long long value, std::string_view written) {
  if (value < 0) return {0, std::string(written) + " is negative"};
  // Both bounds are tested before the cast to 16 bits, which would otherwise change the value.
  if (value > kLargestCount)
    return {0, std::string(written) + " is above " + std::to_string(kLargestCount)};
  return {static_cast<int16_t>(value), {}};
}

CountReading CountOfText(std::string_view text) {
  const std::string written = Quoted(text);
  text = Trimmed(text);
  const bool negative = !text.empty() && text.front() == '-';
  std::string_view digits = negative ? text.substr(1) : text;
  // A lone "-" or a blank cell leaves no digits and is refused here, so size() - 1 below cannot
  // wrap round.
  if (!AllDigits(digits)) return {0, written + " is not a whole number"};
  // Leading zeros set aside, more digits than the largest count has is past it, whatever
  // they are: no number is read that could overflow.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  // "00012" is now "12" and "000" is "0". "99999" is as long as 32767, so it is parsed and refused
  // by value; "100000" is longer, and 32768 stands in for it to get the same wording.
  if (digits.size() > std::to_string(kLargestCount).size())
    return CountOfWhole(negative ? -1 : kLargestCount + 1, written);
  long long value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return CountOfWhole(negative ? -value : value, written);
}

std::string Shown(std::string_view text) {
  size_t end = 0;
  for (size_t characters = 0; end < text.size() && characters < kShownCharacters; ++characters) {
    char32_t point = 0;
    // At least one byte is passed each time, so the loop ends on malformed text too.
    end += std::max<size_t>(Utf8CharacterAt(text.substr(end), point), 1);
  }
  return SafeText(text.substr(0, end)) + (end < text.size() ? "..." : "");
}

std::string Quoted(std::string_view text) { return "\"" + Shown(text) + "\""; }

void SetTeams(LeagueRow& row, std::string_view codes) {
  row.teams.clear();
  row.totalOfSeveral = false;
  while (!codes.empty()) {
    const size_t comma = std::min(codes.find(','), codes.size());
    std::string code(Trimmed(codes.substr(0, comma)));
    // Without a comma, comma is the size of what is left, and the whole rest is removed.
    codes.remove_prefix(std::min(comma + 1, codes.size()));
    if (code.empty()) continue;
    for (char& c : code)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    row.teams.push_back(std::move(code));
  }
  // The codes are in capitals by now, so "tot" counts as well. Beside another code, as in
  // "TOT,EDM", it stays a code.
  if (row.teams.size() == 1 && IsTotalOfSeveral(row.teams.front())) {
    row.teams.clear();
    row.totalOfSeveral = true;
  }
}
