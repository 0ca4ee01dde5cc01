/*
 * Turns a season into the text of the list and of one generation's detail. Both take the
 * difference between an entry's pool and the pool of the entry before it from ChangesBetween, and
 * the helpers above them turn parts of it into aligned lines. An entry without a pool gets a
 * damage mark in the list, while the detail needs an entry that has one. Stored names pass through
 * Utf8FromCp437 before they are padded, since the padding counts UTF-8 characters.
 */
#include "history/season_text.h"

#include <algorithm>
#include <cstdio>

#include "history/pool_changes.h"
#include "pool/teams.h"
#include "ui/cp437.h"

namespace {

// Filled with blanks to the width in characters: a name's glyphs may take several bytes.
std::string Padded(std::string text, size_t width) {
  // Counts the bytes that do not continue a UTF-8 character (those not of the form 10xxxxxx):
  // "Zoé" is 4 bytes but 3 characters, so a width of 5 adds 2 blanks.
  const size_t characters = static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  // Longer text is not cut; it pushes the columns after it to the right. The test also keeps the
  // unsigned subtraction from wrapping.
  if (characters < width) text.append(width - characters, ' ');
  return text;
}

std::string Signed(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%+d", number);
  // The format would write zero as "+0"; 3 gives "+3" and -2 gives "-2".
  return number == 0 ? "0" : text;
}

std::string NumberOf(const SeasonEntry& entry) {
  char number[16];
  std::snprintf(number, sizeof number, "%4d", entry.generation.parsed.sequence);
  return number;
}

std::string KindOf(const SeasonEntry& entry) {
  return entry.generation.note ? std::string(KindWord(entry.generation.note->kind)) : "?";
}

// A generation saved by a program that had loaded another than the one before it: the
// two lines of work are both in the history, the later one on top.
std::string MadeFromMark(const Season& season, const SeasonEntry& entry) {
  const SeasonEntry* before = EntryBefore(season, entry);
  const std::optional<GenerationNote>& note = entry.generation.note;
  // The null test must come first, as the last comparison reads the entry before. A note with an
  // empty loaded name gets no mark either.
  if (before == nullptr || !note || note->loaded.empty() || note->loaded == before->generation.name)
    return {};
  // If 7 follows 6 but its note names the generation numbered 5, the mark is " [made from 5, not
  // 6]". A loaded generation no longer in the season is given by its recorded name.
  const SeasonEntry* loaded = FindGeneration(season, note->loaded);
  return " [made from " +
         (loaded ? std::to_string(loaded->generation.parsed.sequence) : note->loaded) + ", not " +
         std::to_string(before->generation.parsed.sequence) + "]";
}

std::string PlayerLines(const PoolState& pool, const PoolChanges& changes) {
  if (changes.players.empty()) return "Players: no change\n";
  std::string text = "Players:\n";
  for (const PlayerChange& change : changes.players) {
    std::string counts;
    for (StatCategory category : kDisplayOrder)
      if (change.counts[category] != 0)
        counts += (counts.empty() ? "" : ", ") + std::string(CategoryInfo(category).header) + " " +
                  Signed(change.counts[category]);
    text += "  " + Padded(PlayerLabel(pool.players[change.player]), 38) +
            Padded(counts.empty() ? "-" : counts, 28) + Signed(change.points) + " points\n";
  }
  return text;
}

std::string TeamLine(const char* title, const std::vector<int16_t>& teams) {
  if (teams.empty()) return {};
  std::string text = title;
  // The title must end in a colon: that is how the first team is told from the later ones, which
  // get a comma.
  for (int16_t team : teams)
    text += std::string(text.back() == ':' ? " " : ", ") + std::string(LookupTeam(team).teamCode) +
            " " + std::string(LookupTeam(team).teamName);
  return text + "\n";
}

std::string PeopleLines(const PoolState& pool, const PoolChanges& changes, bool first) {
  std::string text =
      "People:                          before        after\n"
      "                               rank points   rank points   move\n";
  // Person numbers run from 1 to personCount and index both the pool's persons and the changes.
  for (int16_t person = 1; person <= pool.personCount; ++person) {
    const PersonMovement& move = changes.people[person];
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, " %4d %6d   %4d %6d   ", move.rankBefore,
                  move.pointsBefore, move.rankAfter, move.pointsAfter);
    text += "  " + Padded(Utf8FromCp437(pool.persons[person].name.Text()), 28) + numbers +
            (first ? "new" : MovementWords(move)) + "\n";
  }
  return text;
}

}  // namespace

std::string SeasonList(const Season& season) {
  std::string text;
  for (const SeasonEntry& entry : season) {
    std::string line = NumberOf(entry) + "  " + entry.generation.name + "  " +
                       Padded(SavedAt(entry), 19) + "  " + Padded(KindOf(entry), 11);
    const SeasonEntry* before = EntryBefore(season, entry);
    // Without a pool there is neither a comparison nor a leader, but the mark from the note is
    // still added below.
    if (!entry.pool) {
      line += "DAMAGED: its files do not match its fingerprints";
    } else {
      if (before == nullptr)
        line += "start of the season";
      else if (before->pool)
        line += ChangeSummary(ChangesBetween(*before->pool, *entry.pool));
      else
        line += "after a damaged generation";
      const PersonRecord& leader = entry.pool->persons[Leader(*entry.pool)];
      line += "; leader " + Utf8FromCp437(leader.name.Text()) + " " + std::to_string(leader.points);
    }
    text += line + MadeFromMark(season, entry) + "\n";
  }
  return text;
}

std::string GenerationDetail(const Season& season, const SeasonEntry& entry) {
  std::string text = "Generation " + std::to_string(entry.generation.parsed.sequence) + ", " +
                     entry.generation.name + ": " + KindOf(entry) + " of " + SavedAt(entry) +
                     MadeFromMark(season, entry) + "\n";
  if (entry.generation.note)
    for (const std::string& change : entry.generation.note->changes)
      text += "Recorded: " + change + "\n";
  const SeasonEntry* before = EntryBefore(season, entry);
  // The entry must hold a pool; the caller sees to that before asking for the detail.
  const PoolState& after = *entry.pool;
  // With no pool before it, the generation stands on both sides of the comparison, so the people's
  // table can still be written.
  const PoolState& start = before && before->pool ? *before->pool : after;
  if (before == nullptr)
    text += "The start of the season.\n";
  else if (!before->pool)
    text += "The generation before it is damaged; compared with itself.\n";
  else
    text += "Since " + std::to_string(before->generation.parsed.sequence) + ", " +
            before->generation.name + " (" + SavedAt(*before) + "):\n";
  const PoolChanges changes = ChangesBetween(start, after);
  // Tested before any other field of the changes is used; the heading and recorded notes written
  // so far are kept.
  if (!changes.comparable) return text + "Not a pool of the same season: nothing to compare.\n";
  // Names and labels come from the later pool; only the first generation has "new" in place of
  // each movement.
  return text + PlayerLines(after, changes) +
         TeamLine("Teams eliminated:", changes.teamsEliminated) +
         TeamLine("Teams put back:", changes.teamsPutBack) +
         PeopleLines(after, changes, before == nullptr);
}
