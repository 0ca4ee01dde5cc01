#include "season/generation_note.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr std::array<std::pair<GenerationKind, std::string_view>, 7> kKindWords = {{
    {GenerationKind::Setup, "setup"},
    {GenerationKind::Update, "update"},
    {GenerationKind::Correction, "correction"},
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
    const std::optional<uint64_t> number = HexNumber(text.substr(0, 16));
    if (!number) return std::nullopt;
    fingerprint = *number;
    text.remove_prefix(16);
    if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  if (!text.empty()) return std::nullopt;
  return fingerprints;
}

}  // namespace

std::string_view KindWord(GenerationKind kind) {
  for (const auto& [each, word] : kKindWords)
    if (each == kind) return word;
  return "?";
}

std::string_view KindWordOf(const GenerationNote& note) {
  return note.kind == GenerationKind::Unknown ? std::string_view(note.unknownKind)
                                              : KindWord(note.kind);
}

std::string NoteText(const GenerationNote& note) {
  std::string text = "kind: " + std::string(KindWordOf(note)) + "\n";
  if (!note.loaded.empty()) text += "loaded: " + note.loaded + "\n";
  text += "fingerprints:";
  for (uint64_t fingerprint : note.fingerprints) {
    char hex[20];
    std::snprintf(hex, sizeof hex, " %016llx", static_cast<unsigned long long>(fingerprint));
    text += hex;
  }
  text += "\n";
  // A line each: a name from a damaged pool may hold any byte, a line break too.
  for (std::string change : note.changes) {
    std::replace_if(
        change.begin(), change.end(), [](char c) { return c == '\n'; }, ' ');
    text += "change: " + change + "\n";
  }
  return text;
}

std::optional<GenerationNote> ParseNote(std::string_view text) {
  GenerationNote note;
  bool haveKind = false, haveFingerprints = false;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    const size_t colon = line.find(": ");
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(0, colon), value = line.substr(colon + 2);
    if (key == "kind") {
      if (value.empty()) return std::nullopt;
      const std::optional<GenerationKind> kind = KindNamed(value);
      note.kind = kind.value_or(GenerationKind::Unknown);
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
    }
  }
  if (!haveKind || !haveFingerprints) return std::nullopt;
  return note;
}
