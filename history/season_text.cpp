#include "history/season_text.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "history/pool_changes.h"
#include "pool/pool_lines.h"
#include "pool/ranked_lists.h"
#include "pool/roster_mapping.h"
#include "pool/teams.h"
#include "season/damaged_generation.h"
#include "text/cp437.h"
#include "text/safe_text.h"
#include "text/utf8.h"

namespace {

// The text in at most `room` characters, "..." standing for what is left out. It is cut
// after a whole part of a list ("3 players, 7 events, ...") or else a whole word where one
// ends in the room.
std::string Cut(std::string_view text, size_t room) {
  constexpr std::string_view kLeftOut = "...";
  if (Utf8Width(text) <= room) return std::string(text);
  if (room <= kLeftOut.size()) return std::string(kLeftOut.substr(0, room));
  size_t end = 0;  // the bytes of the first room - 3 characters
  for (size_t characters = 0; end < text.size(); ++end)
    if ((text[end] & 0xC0) != 0x80 && characters++ == room - kLeftOut.size()) break;
  std::string_view kept = text.substr(0, end);
  if (end < text.size() && text[end] != ',') {
    const size_t part = kept.rfind(", ");
    const size_t word = kept.rfind(' ');
    if (part != std::string_view::npos && part > 0)
      kept = kept.substr(0, part);
    else if (text[end] != ' ' && word != std::string_view::npos && word > 0)
      kept = kept.substr(0, word);
  }
  while (!kept.empty() && (kept.back() == ' ' || kept.back() == ',' || kept.back() == ';'))
    kept.remove_suffix(1);
  return std::string(kept) + std::string(kLeftOut);
}

// What follows the kind on a fitted line, in `room` characters, from its parts in order
// (what changed, the leader, the marks): the first is cut so that the others stay whole;
// where they leave it too little, the first two are cut as one, and so on.
std::string Fitted(std::vector<std::string> parts, size_t room) {
  constexpr size_t kShortest = 10;  // "no change" and a few more
  for (;;) {
    size_t rest = 0;
    for (size_t i = 1; i < parts.size(); ++i) rest += Utf8Width(parts[i]);
    if (parts.size() == 1 || rest + kShortest <= room || Utf8Width(parts[0]) + rest <= room) {
      std::string fitted = Cut(parts[0], room > rest ? room - rest : 0);
      for (size_t i = 1; i < parts.size(); ++i) fitted += parts[i];
      return fitted;
    }
    parts[0] += parts[1];
    parts.erase(parts.begin() + 1);
  }
}

std::string Signed(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%+d", number);
  // The format would write zero as "+0"; 3 gives "+3" and -2 gives "-2".
  return number == 0 ? "0" : text;
}

std::string NumberOf(const SeasonEntry& entry) {
  char number[16];
  std::snprintf(number, sizeof number, "%4d", entry.parsed.sequence);
  return number;
}

std::string KindOf(const SeasonEntry& entry) {
  return entry.note ? SafeText(KindWordOf(*entry.note)) : "?";
}

// A generation saved by a program that had loaded another than the one before it: the
// two lines of work are both in the history, the later one on top.
std::string MadeFromMark(const Season& season, const SeasonEntry& entry) {
  const SeasonEntry* before = EntryBefore(season, entry);
  const std::optional<GenerationNote>& note = entry.note;
  if (before == nullptr || !note || note->loaded.empty() || note->loaded == before->name) return {};
  const SeasonEntry* loaded = FindGeneration(season, note->loaded);
  return " [made from " +
         (loaded ? std::to_string(loaded->parsed.sequence) : SafeText(note->loaded)) + ", not " +
         std::to_string(before->parsed.sequence) + "]";
}

// A change is written with its sign ("Goal +3", "-2 points"), what a player has without.
enum class Figures { Changed, Held };

std::string Figure(int number, Figures figures) {
  return figures == Figures::Changed ? Signed(number) : std::to_string(number);
}

// A player's line: his label, then his counts and his points, changed or as he has them.
std::string PlayerLine(const PlayerRecord& player, const PerCategory<int>& counts, int points,
                       Figures figures) {
  std::string countsText;
  for (StatCategory category : kDisplayOrder)
    if (counts[category] != 0)
      countsText += (countsText.empty() ? "" : ", ") + std::string(CategoryInfo(category).header) +
                    " " + Figure(counts[category], figures);
  // Counts in four or more categories are wider than their column: a blank still parts
  // them from the points.
  return "  " + PaddedUtf8(PlayerLabel(player), 38) +
         PaddedUtf8(countsText.empty() ? "-" : countsText, 27) + " " + Figure(points, figures) +
         (points == 1 || points == -1 ? " point" : " points");
}

// A player's own line, as he joined or left the roster.
std::string HeldLine(const PlayerRecord& player) {
  PerCategory<int> counts;
  for (StatCategory category : kDisplayOrder) counts[category] = player.stats[category];
  return PlayerLine(player, counts, player.points, Figures::Held);
}

std::string PlayerLines(const PoolState& pool, const PoolChanges& changes) {
  if (changes.players.empty()) return "Players: no change\n";
  std::string text = "Players:\n";
  for (const PlayerChange& change : changes.players)
    text +=
        PlayerLine(pool.players[change.player], change.counts, change.points, Figures::Changed) +
        "\n";
  return text;
}

// Those who joined the roster with the counts they brought, and those who left it with
// the counts that left with them (a merged one's were dropped).
std::string RosterLines(const PoolState& before, const PoolState& after,
                        const PoolChanges& changes) {
  std::string text;
  if (!changes.playersJoined.empty()) text += "Players joined:\n";
  for (int16_t number : changes.playersJoined) text += HeldLine(after.players[number]) + "\n";
  if (!changes.playersLeft.empty()) text += "Players left:\n";
  for (const PlayerLeft& left : changes.playersLeft) {
    text +=
        HeldLine(before.players[left.player]) +
        (left.mergedInto == 0 ? std::string()
                              : ", merged into " + PlayerLabel(after.players[left.mergedInto])) +
        "\n";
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

// The repairs of the roster the generation's note records.
std::span<const RosterRecord> RecordsOf(const SeasonEntry& entry) {
  if (!entry.note) return {};
  return entry.note->roster;
}

// What a line of the list says after the kind: what changed since the one before, then
// the leader and the marks.
struct LineEnd {
  std::string summary;
  std::string leader;  // empty for a damaged generation
  std::string marks;
};

// `pool` is the entry's, nullptr when it is damaged; `before` that of the one before it,
// nullptr when it is damaged too.
LineEnd EndOfLine(const Season& season, const SeasonEntry& entry, const PoolState* pool,
                  const PoolState* before) {
  LineEnd end;
  if (pool == nullptr) {
    end.summary = "DAMAGED: " + std::string(kDamagedGenerationWhy);
  } else {
    if (EntryBefore(season, entry) == nullptr)
      end.summary = "start of the season";
    else if (before != nullptr)
      end.summary = ChangeSummary(ChangesBetween(*before, *pool, RosterMapping(RecordsOf(entry))),
                                  RecordsOf(entry));
    else
      end.summary = "after a damaged generation";
    const LeaderList leaders = BuildLeaderList(*pool);
    const LeaderEntry& leader = leaders.entries[1];
    end.leader =
        "; leader " + Utf8FromCp437(leader.name.Text()) + " " + std::to_string(leader.points);
  }
  end.marks = MadeFromMark(season, entry);
  return end;
}

}  // namespace

std::string SeasonList(const Season& season, ListLayout layout, const PoolReader& readPool) {
  std::string text;
  // The pools of this generation and of the one before, some 50 KB each: two places on the
  // heap that every line reuses.
  std::unique_ptr<PoolState> pool = std::make_unique<PoolState>(),
                             before = std::make_unique<PoolState>();
  bool beforeWhole = false;
  for (const SeasonEntry& entry : season) {
    const bool whole = readPool(entry, *pool);
    const LineEnd end = EndOfLine(season, entry, whole ? pool.get() : nullptr,
                                  beforeWhole ? before.get() : nullptr);
    std::swap(pool, before);
    beforeWhole = whole;
    if (layout == ListLayout::Whole) {
      text += NumberOf(entry) + "  " + entry.name + "  " + PaddedUtf8(SavedAt(entry), 19) + "  " +
              PaddedUtf8(KindOf(entry), 11) + end.summary + end.leader + end.marks + "\n";
      continue;
    }
    // A kind of a later build may have a longer word: a blank still follows it.
    const std::string head = NumberOf(entry) + "  " + PaddedUtf8(SavedAt(entry), 19) + "  " +
                             PaddedUtf8(Cut(KindOf(entry), 10), 11);
    text += head +
            Fitted({end.summary, end.leader, end.marks}, kTerminalColumns - Utf8Width(head)) + "\n";
  }
  return text;
}

std::string GenerationDetail(const Season& season, const SeasonEntry& entry, const PoolState& pool,
                             const PoolState* beforePool) {
  std::string text = "Generation " + std::to_string(entry.parsed.sequence) + ", " + entry.name +
                     ": " + KindOf(entry) + " of " + SavedAt(entry) + MadeFromMark(season, entry) +
                     "\n";
  if (entry.note)
    for (const std::string& change : entry.note->changes)
      text += "Recorded: " + SafeText(change) + "\n";
  // The repairs a change line does not tell already: those an undo or a restore records.
  for (const RosterRecord& record : RecordsOf(entry))
    if (std::none_of(entry.note->changes.begin(), entry.note->changes.end(),
                     [&](const std::string& change) { return ChangeTells(change, record); }))
      text += "Recorded: " + RosterRecordWords(record) + "\n";
  const SeasonEntry* before = EntryBefore(season, entry);
  const PoolState& after = pool;
  const PoolState& start = before && beforePool ? *beforePool : after;
  if (before == nullptr)
    text += "The start of the season.\n";
  else if (!beforePool)
    text += "The generation before it is damaged; compared with itself.\n";
  else
    text += "Since " + std::to_string(before->parsed.sequence) + ", " + before->name + " (" +
            SavedAt(*before) + "):\n";
  // Compared with itself, a pool has no repair to follow.
  const PoolChanges changes = ChangesBetween(
      start, after, &start == &after ? RosterMapping() : RosterMapping(RecordsOf(entry)));
  if (!changes.comparable) return text + "Not a pool of the same season: nothing to compare.\n";
  return text + PlayerLines(after, changes) + RosterLines(start, after, changes) +
         TeamLine("Teams eliminated:", changes.teamsEliminated) +
         TeamLine("Teams put back:", changes.teamsPutBack) +
         PeopleLines(after, changes.people, before == nullptr) +
         PeopleLeftLines(start, changes.peopleLeft);
}
