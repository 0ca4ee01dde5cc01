/*
 * Turns the text of an aliases file into team and player aliases, or into one line saying why it
 * is refused. ReadAliases cuts the text into lines, checks each one's characters, drops its
 * comment and hands what remains to ReadLine, which decides between a team and a player. An empty
 * string means no problem throughout, and the first problem ends the reading, so no partial result
 * is returned.
 */
#include "import/aliases.h"

#include <vector>

#include "pool/league_teams.h"
#include "pool/pool_state.h"
#include "text/utf8.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t at = 0; at < text.size();) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    size_t end = at;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

bool AllCapitals(std::string_view word) {
  if (word.empty()) return false;
  for (char c : word)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

// Why a line is refused; empty when it is not.
std::string ProblemOfCharacters(std::string_view line) {
  for (size_t at = 0; at < line.size();) {
    char32_t point = 0;
    const size_t length = Utf8CharacterAt(line.substr(at), point);
    if (length == 0) return "not UTF-8";
    // Refuses the C0 controls but tab, DEL and the C1 controls, 128 to 159.
    if ((point < 32 && point != '\t') || (point >= 127 && point < 160))
      return "a control character";
    at += length;
  }
  return "";
}

const char* const kShapes = "a line is CODE = TEAM or FILE NAME = POOL NAME [TEAM]";

// One line, its comment and blanks set aside, into the aliases; or why it is refused.
std::string ReadLine(std::string_view line, Aliases& aliases) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos || line.find('=', equals + 1) != std::string_view::npos)
    return kShapes;
  const std::string_view left = Trimmed(line.substr(0, equals));
  const std::string_view right = Trimmed(line.substr(equals + 1));
  const std::vector<std::string_view> rightWords = Words(right);
  if (left.empty() || rightWords.empty()) return kShapes;
  // Three capitals on the left always mean a team, so a player's file name of that shape cannot be
  // given here.
  if (left.size() == 3 && AllCapitals(left)) {
    if (rightWords.size() != 1) return kShapes;
    const std::optional<int16_t> team = PoolTeamOfCode(right);
    if (!team)
      return "'" + std::string(right) + "' is not a pool team (" + PoolTeamCodes() + ", or " +
             TodaysOtherTeamCodes() + ")";
    aliases.teams.push_back({std::string(left), *team});
    return "";
  }
  PlayerAlias alias{std::string(left), std::string(right), std::nullopt};
  // The capitals are required so that a surname spelled like a code, such as "Was", stays part of
  // the name.
  if (AllCapitals(rightWords.back()) && PoolTeamOfCode(rightWords.back())) {
    if (rightWords.size() == 1) return kShapes;  // a team, and no name before it
    alias.poolTeam = PoolTeamOfCode(rightWords.back());
    // "Ovechkin WAS" is 12 bytes; less the 3 of the code, "Ovechkin " is left and trimmed.
    alias.poolName = Trimmed(right.substr(0, right.size() - rightWords.back().size()));
  }
  // Measured in characters, not bytes, so accented letters count once.
  if (Utf8Width(alias.poolName) > static_cast<size_t>(kShortNameLength))
    return "a pool name is at most 30 characters";
  aliases.players.push_back(std::move(alias));
  return "";
}

}  // namespace

std::variant<Aliases, std::string> ReadAliases(std::string_view text) {
  Aliases aliases;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // an editor's byte-order mark
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // With no newline left the rest is the last line; emptying the text then ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Checked before the comment is cut off, so a bad byte inside a comment refuses the file too.
    std::string problem = ProblemOfCharacters(line);
    line = Trimmed(line.substr(0, line.find('#')));
    if (problem.empty() && !line.empty()) problem = ReadLine(line, aliases);
    if (!problem.empty()) return "line " + std::to_string(number) + ": " + problem;
  }
  return aliases;
}
