/*
 * Turns a generation's note into "key: value" lines and back. NoteText writes the lines in a fixed
 * order; ParseNote takes them in any order and passes each value to the reader for its key. Both
 * directions share the tables of kind words and roster keys, so a word changed there also changes
 * how notes already stored are read. A malformed fingerprint or roster record makes ParseNote
 * refuse the whole note, while a kind word it does not know is kept as it stands.
 */
#include "season/generation_note.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "pool/teams.h"
#include "text/text.h"

namespace {

// Unknown has no row here, which is why KindWord falls through to "?" for it.
constexpr std::array<std::pair<GenerationKind, std::string_view>, 8> kKindWords = {{
    {GenerationKind::Setup, "setup"},
    {GenerationKind::Update, "update"},
    {GenerationKind::Correction, "correction"},
    {GenerationKind::Import, "import"},
    {GenerationKind::Undo, "undo"},
    {GenerationKind::Restore, "restore"},
    {GenerationKind::Found, "found"},
    {GenerationKind::Saved, "saved"},
}};

std::optional<GenerationKind> KindNamed(std::string_view word) {
  for (const auto& [kind, kindWord] : kKindWords)
    if (kindWord == word) return kind;
  return std::nullopt;
}

// Takes exactly sixteen digits with small letters, the form NoteText writes; capitals are refused.
// Each digit moves the number up four bits: 1 and then f give 1 << 4 | 15 = 31.
std::optional<uint64_t> HexNumber(std::string_view text) {
  if (text.size() != 16) return std::nullopt;
  uint64_t number = 0;
  for (char c : text) {
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    number = number << 4 | static_cast<uint64_t>(digit);
  }
  return number;
}

std::optional<PoolFingerprints> FingerprintsIn(std::string_view text) {
  PoolFingerprints fingerprints{};
  for (uint64_t& fingerprint : fingerprints) {
    // On a text that has run out this gives fewer than 16 characters, which HexNumber refuses, so
    // the remove_prefix below never goes past the end.
    const std::optional<uint64_t> number = HexNumber(text.substr(0, 16));
    if (!number) return std::nullopt;
    fingerprint = *number;
    text.remove_prefix(16);
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  if (!text.empty()) return std::nullopt;
  return fingerprints;
}

constexpr std::array<std::pair<RosterRecord::Kind, std::string_view>, 3> kRosterKeys = {{
    {RosterRecord::Kind::Player, "player"},
    {RosterRecord::Kind::Merged, "merged"},
    {RosterRecord::Kind::Person, "person"},
}};

// A field of a record on its line: a tab or a line break in a name (only a damaged pool
// holds one) is written as a blank.
std::string Field(std::string text) {
  // Left in, a tab would add a fifth field and a line break would end the record early, and
  // RecordIn would refuse either.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n'; }, ' ');
  return text;
}

// A person's fields are number before, number after, name before, name after; the other kinds have
// name before, team before, name after, team after. RecordIn reads them by position, so the two
// must change together.
std::string RecordLine(const RosterRecord& record) {
  std::string line;
  for (const auto& [kind, key] : kRosterKeys)
    if (kind == record.kind) line = std::string(key) + ": ";
  const bool person = record.kind == RosterRecord::Kind::Person;
  // For a player or a merge, `after` holds the code of the team before: it is named for the
  // person's case.
  const std::string before =
                        person ? std::to_string(record.numberBefore) : Field(record.nameBefore),
                    after = person ? std::to_string(record.numberAfter)
                                   : std::string(LookupTeam(record.teamBefore).teamCode);
  const std::string third = person ? Field(record.nameBefore) : Field(record.nameAfter);
  const std::string fourth =
      person ? Field(record.nameAfter) : std::string(LookupTeam(record.teamAfter).teamCode);
  return line + before + "\t" + after + "\t" + third + "\t" + fourth + "\n";
}

std::optional<int16_t> TeamCoded(std::string_view code) {
  for (int16_t team = 1; team <= kTeamCount; ++team)
    if (LookupTeam(team).teamCode == code) return team;
  return std::nullopt;
}

// The record a line's value holds, of the key's kind; none when it is not whole.
std::optional<RosterRecord> RecordIn(RosterRecord::Kind kind, std::string_view value) {
  std::array<std::string_view, 4> fields;
  for (size_t i = 0; i < fields.size(); ++i) {
    const size_t tab = value.find('\t');
    // The first three fields must end at a tab and the fourth must have none: a value with two
    // tabs fails at i = 2, one with four at i = 3.
    if ((tab == std::string_view::npos) != (i == fields.size() - 1)) return std::nullopt;
    fields[i] = value.substr(0, tab);
    value.remove_prefix(tab == std::string_view::npos ? value.size() : tab + 1);
  }
  RosterRecord record;
  record.kind = kind;
  if (kind == RosterRecord::Kind::Person) {
    const std::optional<int> before = WholeNumber(fields[0], kMaxPersons),
                             after = WholeNumber(fields[1], kMaxPersons);
    if (!before || !after) return std::nullopt;
    record.numberBefore = *before;
    record.numberAfter = *after;
    record.nameBefore = fields[2];
    record.nameAfter = fields[3];
    return record;
  }
  const std::optional<int16_t> teamBefore = TeamCoded(fields[1]), teamAfter = TeamCoded(fields[3]);
  if (!teamBefore || !teamAfter) return std::nullopt;
  record.nameBefore = fields[0];
  record.teamBefore = *teamBefore;
  record.nameAfter = fields[2];
  record.teamAfter = *teamAfter;
  return record;
}

}  // namespace

std::string_view KindWord(GenerationKind kind) {
  for (const auto& [each, word] : kKindWords)
    if (each == kind) return word;
  return "?";
}

// For an Unknown kind the view points into the note itself, so it must not outlive the note.
std::string_view KindWordOf(const GenerationNote& note) {
  return note.kind == GenerationKind::Unknown ? std::string_view(note.unknownKind)
                                              : KindWord(note.kind);
}

std::string NoteText(const GenerationNote& note) {
  std::string text = "kind: " + std::string(KindWordOf(note)) + "\n";
  if (!note.loaded.empty()) text += "loaded: " + note.loaded + "\n";
  // No blank after the colon here: each number below brings its own, and the first completes the
  // ": " that ParseNote splits at.
  text += "fingerprints:";
  for (uint64_t fingerprint : note.fingerprints) {
    char hex[20];
    // Padded with zeros because HexNumber refuses anything shorter: 31 is written as fourteen
    // zeros and 1f.
    std::snprintf(hex, sizeof hex, " %016llx", static_cast<unsigned long long>(fingerprint));
    text += hex;
  }
  text += "\n";
  // A line each: a name from a damaged pool may hold any byte, a line break too.
  for (std::string change : note.changes) {
    // The loop works on a copy of each change, so the note keeps its line break and only the text
    // gets the blank.
    std::replace_if(
        change.begin(), change.end(), [](char c) { return c == '\n'; }, ' ');
    text += "change: " + change + "\n";
  }
  for (const RosterRecord& record : note.roster) text += RecordLine(record);
  return text;
}

// Of a repeated kind, loaded or fingerprints line the last one counts, while changes and roster
// records add up in the order read. An empty text is refused, since neither required key was seen.
std::optional<GenerationNote> ParseNote(std::string_view text) {
  GenerationNote note;
  bool haveKind = false, haveFingerprints = false;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    // Only the first ": " splits the line, so a value may hold more of them: "change: Ann Lee
    // (TOR): goals 10 -> 1" gives the key "change" and all the rest as its value.
    const size_t colon = line.find(": ");
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(0, colon), value = line.substr(colon + 2);
    if (key == "kind") {
      if (value.empty()) return std::nullopt;
      const std::optional<GenerationKind> kind = KindNamed(value);
      note.kind = kind.value_or(GenerationKind::Unknown);
      // Keeping the word lets NoteText write an unknown kind back unchanged; a known kind clears
      // it, so no word from an earlier kind line stays behind.
      note.unknownKind = kind ? "" : std::string(value);
      haveKind = true;
    } else if (key == "loaded") {
      note.loaded = value;
    } else if (key == "fingerprints") {
      const std::optional<PoolFingerprints> fingerprints = FingerprintsIn(value);
      if (!fingerprints) return std::nullopt;
      note.fingerprints = *fingerprints;
      haveFingerprints = true;
    } else if (key == "change") {
      note.changes.emplace_back(value);
    } else {
      for (const auto& [kind, recordKey] : kRosterKeys) {
        if (key != recordKey) continue;
        const std::optional<RosterRecord> record = RecordIn(kind, value);
        if (!record) return std::nullopt;
        note.roster.push_back(*record);
      }
    }
  }
  if (!haveKind || !haveFingerprints) return std::nullopt;
  return note;
}
