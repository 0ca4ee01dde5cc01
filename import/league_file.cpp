#include "import/league_file.h"

#include "import/league_csv.h"
#include "import/league_json.h"
#include "text/utf8.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

LeagueFileReading Refused(std::string problem) { return {{}, std::move(problem)}; }

// Why the bytes are not text as both forms are, valid UTF-8 without a NUL byte, naming
// the line; empty when they are.
std::string TextProblem(std::string_view text) {
  size_t line = 1;
  for (size_t at = 0; at < text.size();) {
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    if (byte == '\n') ++line;
    if (byte == 0) return "line " + std::to_string(line) + ": a NUL byte: not a text file";
    if (byte < 0x80) {
      ++at;
      continue;
    }
    char32_t point = 0;
    const size_t length = Utf8CharacterAt(text.substr(at), point);
    if (length == 0) return "line " + std::to_string(line) + ": bytes that are not UTF-8";
    at += length;
  }
  return {};
}

}  // namespace

LeagueFileReading ReadLeagueFile(std::string_view bytes,
                                 const std::vector<NamedColumn>& extraColumns) {
  // A spreadsheet saved as "Unicode text" starts with the UTF-16 byte-order mark.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
    return Refused("UTF-16 text: the file must be saved as UTF-8");
  std::string_view text = bytes;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (std::string problem = TextProblem(text); !problem.empty()) return Refused(std::move(problem));
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return Refused("the file is empty");
  switch (text[first]) {
    case '{':
    case '[':
      return ReadLeagueJson(text);
    case '<':
      // The statistics page itself saved instead of its export.
      return Refused("a web page (HTML or XML), not the statistics as JSON or CSV");
    default:
      return ReadLeagueCsv(text, extraColumns);
  }
}
