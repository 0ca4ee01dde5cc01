#include "season/generations.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "pool/season_roster.h"
#include "store/pool_lock.h"
#include "store/save_protocol.h"
#include "store/whole_files.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr std::string_view kPartialEnding = ".partial";
// The one temporary name a generation is written under, and the hint's: a save removes
// them before it writes, so that it need not list the season to find them. Each is of the
// shape of a temporary, so that a listing of history/ removes them as well.
constexpr const char* kKeepingTemporary = ".keeping.partial";
constexpr const char* kNewestTemporary = ".newest.partial";
// A name and a line's end is far less than this.
constexpr size_t kLongestHint = 64 * (kHintedNewest + 1);
// A note is a few lines; anything much longer is not one.
constexpr size_t kLongestNote = 64 * 1024;

std::string InHistory(const std::string& name) { return std::string(kHistoryFolder) + "/" + name; }

// The problem of the call that just failed.
KeepProblem Failed(FileOps& files, std::string name, std::string failed) {
  return {std::move(name), std::move(failed), files.LastError()};
}

bool IsPartial(std::string_view name) {
  return name.starts_with('.') && name.ends_with(kPartialEnding);
}

// A left temporary is the program's own only this deep: one folder of files.
constexpr int kDeepestLeftOver = 8;

// Removes `name` from the folder of the handle, whatever it is: a folder with all it holds,
// anything else, a symbolic link among them, by its name alone. Nothing is followed, so
// nothing outside the folder is touched, whatever a left-over holds or leads to. `shown`
// is the name as the pool's folder sees it.
std::optional<KeepProblem> RemoveLeftOver(FileOps& files, int folder, const std::string& name,
                                          const std::string& shown, int depth = 0) {
  const int inner = files.OpenFolderIn(folder, name);
  if (inner < 0) {
    switch (files.LastError()) {
      case ENOENT:
        return std::nullopt;
      case ENOTDIR:  // a file, or something else that is no folder
      case ELOOP:    // a symbolic link
        if (files.RemoveIn(folder, name)) return std::nullopt;
        break;
    }
    return Failed(files, shown, "cannot be removed");
  }
  std::vector<std::string> names;
  std::optional<KeepProblem> problem;
  // Deeper than that, the folder is left as it is and its own removal says so.
  if (depth < kDeepestLeftOver && !files.ListOpenFolder(inner, names))
    problem = Failed(files, shown, "cannot be listed");
  for (const std::string& each : names)
    if (!problem) problem = RemoveLeftOver(files, inner, each, shown + "/" + each, depth + 1);
  files.Close(inner);
  if (!problem && !files.RemoveFolderIn(folder, name))
    problem = Failed(files, shown, "cannot be removed");
  return problem;
}

// Lists history/ through its handle and removes the temporaries left in it; `rest` holds
// the other names listed.
std::optional<KeepProblem> RemoveLeftTemporaries(FileOps& files, int history,
                                                 std::vector<std::string>& rest) {
  std::vector<std::string> names;
  if (!files.ListOpenFolder(history, names))
    return Failed(files, kHistoryFolder, "cannot be listed");
  rest.clear();
  for (std::string& name : names) {
    if (!IsPartial(name)) {
      rest.push_back(std::move(name));
      continue;
    }
    if (std::optional<KeepProblem> problem = RemoveLeftOver(files, history, name, InHistory(name)))
      return problem;
  }
  return std::nullopt;
}

// A temporary of the history removed, as a left-over is.
void RemoveTemporary(FileOps& files, const std::string& name) {
  const int history = files.OpenFolder(kHistoryFolder);
  if (history < 0) return;
  RemoveLeftOver(files, history, name, InHistory(name));
  files.Close(history);
}

std::optional<GenerationNote> ReadNote(FileOps& files, const std::string& folder) {
  const std::optional<Bytes> bytes =
      ReadUpTo(files, folder + "/" + kGenerationNoteName, kLongestNote, Links::Refuse);
  if (!bytes) return std::nullopt;
  return ParseNote(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// The four files and the note under the temporary name, then the rename into place. Each
// copy takes its live file's permissions and the note the first pool file's: the history
// shows no one what the pool files do not.
std::optional<KeepProblem> WriteGeneration(FileOps& files, const std::string& name,
                                           const PoolImage& image, const GenerationNote& note) {
  const std::string temporary = InHistory(kKeepingTemporary);
  if (!files.MakeFolder(temporary)) return Failed(files, temporary, "cannot be made");
  bool written = true;
  for (int part = 0; part < kPartCount && written; ++part)
    written = WriteNewFile(files, temporary + "/" + kPartFileNames[part], image.Part(part),
                           kPartFileNames[part]);
  const std::string text = NoteText(note);
  written = written &&
            WriteNewFile(files, temporary + "/" + kGenerationNoteName,
                         std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                         kPartFileNames[0]) &&
            files.SyncFolder(temporary);
  std::optional<KeepProblem> problem;
  if (!written)
    problem = Failed(files, temporary, "cannot be written");
  else if (!files.Rename(temporary, InHistory(name)))
    problem = Failed(files, temporary, "cannot be renamed into place");
  if (problem) {
    RemoveTemporary(files, kKeepingTemporary);
    return problem;
  }
  // Renamed into place, the generation is in the history. Should a power cut take it away
  // again for want of this sync, the next save finds the pool missing there and keeps it.
  files.SyncFolder(kHistoryFolder);
  return std::nullopt;
}

// Of names in save order, those the hint holds: the first and the newest.
void KeepHinted(std::vector<std::string>& names) {
  if (names.size() > kHintedNewest + 1)
    names.erase(names.begin() + 1, names.end() - static_cast<std::ptrdiff_t>(kHintedNewest));
}

// The hint replaced by one of these names. Neither written nor renamed into place with a
// sync: it is only trusted once its newest generation is found to hold the pool on disk,
// so a hint lost or spoilt by a power cut costs the next save a listing of the season,
// and nothing else. A hint that cannot be written is left as it is, for the same reason.
void WriteSeasonHint(FileOps& files, const std::vector<std::string>& names) {
  const std::string temporary = InHistory(kNewestTemporary);
  const int file = files.Create(temporary);
  if (file < 0) return;
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  const bool written =
      files.CopyPermissions(kPartFileNames[0], file) &&
      files.Write(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  if (files.Close(file) && written && files.Rename(temporary, InHistory(kNewestHintName))) return;
  files.Remove(temporary);
}

// The generation the hint names, with its note, when it holds the pool on disk (these
// fingerprints): the season's newest, as every save of this build leaves it. None when the
// hint is missing, unreadable, or names a generation that is gone or holds another pool
// (the hint outdated by a save of an older build, one cut short before the hint was
// written, or a generation removed by hand). When it is trusted, `hinted` takes its names.
std::optional<StoredGeneration> HintedNewest(FileOps& files, const PoolFingerprints& onDisk,
                                             std::vector<std::string>& hinted) {
  std::optional<std::vector<std::string>> names = ReadSeasonHint(files);
  if (!names) return std::nullopt;
  StoredGeneration newest{names->back(), *ParseGenerationName(names->back()), std::nullopt};
  newest.note = ReadNoteOf(files, newest);
  if (!IsWhole(newest, onDisk)) return std::nullopt;
  hinted = std::move(*names);
  return newest;
}

// The history folder a folder of its own, without the temporaries a save writes under, and
// the newest generation as the hint names it; none when the hint is not to be trusted or
// the folder cannot be used, which the listing then tells.
std::optional<StoredGeneration> HintedReady(FileOps& files, const PoolFingerprints& onDisk,
                                            std::vector<std::string>& hinted) {
  const int history = files.OpenFolder(kHistoryFolder);
  if (history < 0) return std::nullopt;
  bool removed = true;
  for (const char* temporary : {kKeepingTemporary, kNewestTemporary})
    removed = removed && !RemoveLeftOver(files, history, temporary, InHistory(temporary));
  files.Close(history);
  if (!removed) return std::nullopt;
  return HintedNewest(files, onDisk, hinted);
}

// The history folder there, with no left temporary in it, and the names it holds (none
// when it was made now). A history/ that is anything but a folder of its own, a symbolic
// link to one among them, is not used.
std::optional<KeepProblem> HistoryReady(FileOps& files, std::vector<std::string>& names) {
  names.clear();
  const int history = files.OpenFolder(kHistoryFolder);
  if (history >= 0) {
    std::optional<KeepProblem> problem = RemoveLeftTemporaries(files, history, names);
    files.Close(history);
    return problem;
  }
  switch (files.LastError()) {
    case ENOENT:
      if (files.MakeFolder(kHistoryFolder) && files.SyncDirectory()) return std::nullopt;
      return Failed(files, kHistoryFolder, "cannot be made");
    case ELOOP:
      return KeepProblem{kHistoryFolder, "is a symbolic link, which is never followed"};
    case ENOTDIR:
      return KeepProblem{kHistoryFolder, "is not a folder"};
  }
  return Failed(files, kHistoryFolder, "cannot be opened");
}

// The generations among the names of a folder, in save order, without their notes.
std::vector<StoredGeneration> GenerationsNamed(const std::vector<std::string>& names) {
  std::vector<StoredGeneration> season;
  for (const std::string& name : names)
    if (const std::optional<GenerationName> parsed = ParseGenerationName(name))
      season.push_back({name, *parsed, std::nullopt});
  std::sort(season.begin(), season.end(),
            [](const auto& a, const auto& b) { return a.parsed.sequence < b.parsed.sequence; });
  return season;
}

// The season's newest generation among the names, with its note; none in an empty season.
// Only its name is compared with the others', so that a save reads no more of a long
// season than of a short one.
std::optional<StoredGeneration> NewestOf(FileOps& files, const std::vector<std::string>& names) {
  std::optional<StoredGeneration> newest = NewestFirst::Of(names).Next();
  if (newest) newest->note = ReadNoteOf(files, *newest);
  return newest;
}

// The newest generation that holds these files. A save made on the pool on disk finds
// them in the newest generation; only one made on a pool another program has saved over
// since reads the notes further back, from the newest, until it finds them.
std::string GenerationHolding(FileOps& files, const std::optional<StoredGeneration>& newest,
                              const PoolFingerprints& fingerprints) {
  if (!newest) return {};
  if (IsWhole(*newest, fingerprints)) return newest->name;
  NewestFirst older = NewestFirst::List(files).value_or(NewestFirst{});
  while (const std::optional<StoredGeneration> each = older.Next()) {
    if (each->name == newest->name) continue;
    const std::optional<GenerationNote> note = ReadNoteOf(files, *each);
    if (note && note->fingerprints == fingerprints) return each->name;
  }
  return {};
}

// Keeps one generation at the end of the season, which then ends with it. A name the
// history could not read back is refused before anything is written.
std::optional<KeepProblem> Keep(FileOps& files, std::optional<StoredGeneration>& newest,
                                std::vector<std::string>& hinted, SaveTime now,
                                const PoolImage& image, GenerationNote note) {
  const int sequence = newest ? newest->parsed.sequence : 0;
  if (sequence >= kLastSequence)
    return KeepProblem{InHistory(newest->name), "holds the last number a season can have"};
  const std::string name = NameOfGeneration(now, sequence + 1);
  const std::optional<GenerationName> parsed = ParseGenerationName(name);
  if (!parsed) return KeepProblem{InHistory(name), "is not a name the history can read back"};
  note.fingerprints = FingerprintsOf(image);
  if (std::optional<KeepProblem> problem = WriteGeneration(files, name, image, note))
    return problem;
  hinted.push_back(name);
  KeepHinted(hinted);
  WriteSeasonHint(files, hinted);
  newest = StoredGeneration{name, *parsed, note};
  return std::nullopt;
}

GenerationNote FoundNote() {
  GenerationNote note;
  note.kind = GenerationKind::Found;
  return note;
}

// Whether a pool found on disk is of another season than the history's newest generation:
// a setup saved whose own generation could not be kept (a full disk, a program stopped), or
// another season's files copied in; not a repair of the roster whose generation was
// missed, which keeps the season's picks but a few. Where either cannot be read, nothing
// says so.
bool OfAnotherSeason(FileOps& files, const StoredGeneration& newest, const PoolImage& found) {
  // Some 50 KB each, on the heap rather than in stack that stays the program's once touched.
  const std::unique_ptr<PoolImage> kept = std::make_unique<PoolImage>();
  const std::unique_ptr<PoolState> seasonPool = std::make_unique<PoolState>(),
                                   foundPool = std::make_unique<PoolState>();
  return ReadGeneration(files, newest, *kept) == GenerationRead::Whole &&
         DecodePool(*kept, *seasonPool) && DecodePool(found, *foundPool) &&
         !OfTheSeason(*seasonPool, *foundPool);
}

// history/ moves aside whole and an empty one takes its place.
std::optional<KeepProblem> StartNewSeason(FileOps& files, std::optional<StoredGeneration>& newest,
                                          std::vector<std::string>& hinted, SaveTime now) {
  if (!newest) return std::nullopt;
  if (!files.Rename(kHistoryFolder, std::string(kHistoryFolder) + "-" + TimeStamp(now)))
    return Failed(files, kHistoryFolder, "cannot be moved aside for a new season");
  if (!files.MakeFolder(kHistoryFolder) || !files.SyncDirectory())
    return Failed(files, kHistoryFolder, "cannot be made");
  newest.reset();
  hinted.clear();
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<StoredGeneration>> ListSeasonNames(FileOps& files) {
  std::vector<std::string> names;
  if (!files.ListFolder(kHistoryFolder, names))
    return files.LastError() == ENOENT ? std::optional(std::vector<StoredGeneration>{})
                                       : std::nullopt;
  return GenerationsNamed(names);
}

std::optional<std::vector<std::string>> ReadSeasonHint(FileOps& files) {
  const std::optional<Bytes> bytes =
      ReadUpTo(files, InHistory(kNewestHintName), kLongestHint, Links::Refuse);
  if (!bytes || bytes->empty() || bytes->back() != '\n') return std::nullopt;
  std::vector<std::string> names;
  for (auto start = bytes->begin(); start != bytes->end();) {
    const auto end = std::find(start, bytes->end(), '\n');
    names.emplace_back(start, end);
    if (!ParseGenerationName(names.back())) return std::nullopt;
    start = end + 1;
  }
  return names;
}

std::optional<GenerationNote> ReadNoteOf(FileOps& files, const StoredGeneration& generation) {
  return ReadNote(files, InHistory(generation.name));
}

std::optional<std::vector<StoredGeneration>> ListSeason(FileOps& files) {
  std::optional<std::vector<StoredGeneration>> season = ListSeasonNames(files);
  if (season)
    for (StoredGeneration& generation : *season) generation.note = ReadNoteOf(files, generation);
  return season;
}

namespace {

// What a word names: a generation's whole name, or its number in the season.
class GenerationWord {
 public:
  explicit GenerationWord(std::string_view word)
      : word_(word),
        number_(!word.empty() && word.size() <= 9 &&
                        word.find_first_not_of("0123456789") == std::string_view::npos
                    ? std::stoi(std::string(word))
                    : -1) {}
  bool Names(std::string_view name, const GenerationName& parsed) const {
    return name == word_ || (number_ >= 0 && parsed.sequence == number_);
  }

 private:
  std::string_view word_;
  int number_;
};

}  // namespace

const StoredGeneration* FindGeneration(const std::vector<StoredGeneration>& season,
                                       std::string_view word) {
  const GenerationWord named(word);
  for (const StoredGeneration& generation : season)
    if (named.Names(generation.name, generation.parsed)) return &generation;
  return nullptr;
}

std::optional<NewestFirst> NewestFirst::List(FileOps& files) {
  std::vector<std::string> names;
  if (!files.ListFolder(kHistoryFolder, names))
    return files.LastError() == ENOENT ? std::optional(NewestFirst{}) : std::nullopt;
  return Of(std::move(names));
}

NewestFirst NewestFirst::Of(std::vector<std::string> names) {
  NewestFirst season;
  season.names_ = std::move(names);
  for (size_t name = 0; name < season.names_.size(); ++name)
    if (const std::optional<GenerationName> parsed = ParseGenerationName(season.names_[name])) {
      season.heap_.push_back(season.generations_.size());
      season.generations_.push_back({*parsed, name});
    }
  std::make_heap(season.heap_.begin(), season.heap_.end(), season.Older());
  return season;
}

std::optional<StoredGeneration> NewestFirst::Next() {
  if (heap_.empty()) return std::nullopt;
  std::pop_heap(heap_.begin(), heap_.end(), Older());
  const size_t newest = heap_.back();
  heap_.pop_back();
  return Entry(generations_[newest]);
}

std::optional<StoredGeneration> NewestFirst::Named(std::string_view word) const {
  // The oldest of those it names, as in a season in save order.
  const GenerationWord named(word);
  const Listed* found = nullptr;
  for (const Listed& generation : generations_)
    if (named.Names(names_[generation.name], generation.parsed) &&
        (found == nullptr || generation.parsed.sequence < found->parsed.sequence))
      found = &generation;
  if (found == nullptr) return std::nullopt;
  return Entry(*found);
}

std::vector<StoredGeneration> NewestFirst::After(int sequence) const {
  std::vector<StoredGeneration> after;
  for (const Listed& generation : generations_)
    if (generation.parsed.sequence > sequence) after.push_back(Entry(generation));
  std::sort(after.begin(), after.end(),
            [](const auto& a, const auto& b) { return a.parsed.sequence < b.parsed.sequence; });
  return after;
}

StoredGeneration NewestFirst::Entry(const Listed& generation) const {
  return {names_[generation.name], generation.parsed, std::nullopt};
}

bool ReadGenerationFiles(FileOps& files, const StoredGeneration& generation, PoolImage& image) {
  if (!generation.note) return false;
  for (int part = 0; part < kPartCount; ++part) {
    const std::optional<Bytes> bytes =
        ReadExactly(files, InHistory(generation.name) + "/" + kPartFileNames[part],
                    kPartBytes[part], Links::Refuse);
    if (!bytes) return false;
    std::copy(bytes->begin(), bytes->end(), image.Part(part).begin());
  }
  return true;
}

bool IsWhole(const StoredGeneration& generation, const PoolFingerprints& fingerprints) {
  return generation.note && generation.note->fingerprints == fingerprints;
}

GenerationRead ReadGeneration(FileOps& files, const StoredGeneration& generation,
                              PoolImage& image) {
  return ReadGenerationFiles(files, generation, image) && IsWhole(generation, FingerprintsOf(image))
             ? GenerationRead::Whole
             : GenerationRead::Damaged;
}

std::string KeepProblem::Text() const {
  std::string text = name.empty() ? failed : name + " " + failed;
  if (error != 0) text += std::string(": ") + std::strerror(error);
  return text;
}

GenerationKeeping::GenerationKeeping(FileOps& files, const GenerationRequest& request, SaveTime now)
    : files_(files), request_(request), now_(now) {}

bool GenerationKeeping::TimeLeft() {
  if (!request_.keepOnlyBefore || std::chrono::steady_clock::now() < *request_.keepOnlyBefore)
    return true;
  if (!unusable_) unusable_ = KeepProblem{"", "no time was left to keep it"};
  return false;
}

bool GenerationKeeping::Ready(const PoolImage* before) {
  if (unusable_) return false;
  if (ready_) return true;
  if (before) newest_ = HintedReady(files_, FingerprintsOf(*before), hinted_);
  if (!newest_) {
    // The one listing of the season, which also removes whatever temporaries were left
    // under other names (by an older build, or put there by hand).
    std::vector<std::string> listed;
    unusable_ = HistoryReady(files_, listed);
    if (unusable_) return false;
    newest_ = NewestOf(files_, listed);
    hinted_.clear();
    for (StoredGeneration& generation : GenerationsNamed(listed))
      hinted_.push_back(std::move(generation.name));
    KeepHinted(hinted_);
  }
  ready_ = true;
  return true;
}

void GenerationKeeping::KeepReplaced(const PoolImage* before) {
  // A pool on disk that the history does not end with (from an older build, copied in by
  // hand, saved when there was no time left to keep it) is kept first, so that nothing
  // is lost and an undo after this save puts it back; for a setup, in the old season.
  // So is one whose newest generation was spoilt since: that copy is never put back.
  if (!before || !TimeLeft() || !Ready(before)) return;
  if (newest_ && IsWhole(*newest_, FingerprintsOf(*before)) &&
      ReadGeneration(files_, *newest_, *std::make_unique<PoolImage>()) == GenerationRead::Whole)
    return;
  kept_.replacedNotInHistory = true;
  // Nothing is compared across a setup, also one the history missed.
  if (request_.kind != GenerationKind::Setup && newest_ &&
      OfAnotherSeason(files_, *newest_, *before)) {
    // Kept in the old season, it would be the one an undo there puts back.
    unusable_ = StartNewSeason(files_, newest_, hinted_, now_);
    if (unusable_) {
      kept_.whyReplacedNot = unusable_;
      return;
    }
  }
  kept_.whyReplacedNot = Keep(files_, newest_, hinted_, now_, *before, FoundNote());
  if (!kept_.whyReplacedNot) kept_.replaced = newest_;
}

void GenerationKeeping::KeepSaved(const PoolImage& saved) {
  if (!TimeLeft() || !Ready(nullptr)) {
    kept_.whySavedNot = unusable_;
    return;
  }
  GenerationNote note;
  note.kind = request_.kind;
  note.changes = request_.changes;
  note.roster = request_.roster;
  if (request_.kind == GenerationKind::Setup) {
    kept_.whySavedNot = StartNewSeason(files_, newest_, hinted_, now_);
    if (kept_.whySavedNot) return;
  } else if (request_.madeFrom) {
    note.loaded = GenerationHolding(files_, newest_, *request_.madeFrom);
  }
  kept_.whySavedNot = Keep(files_, newest_, hinted_, now_, saved, note);
  if (!kept_.whySavedNot) kept_.saved = newest_;
}

std::optional<KeepProblem> TryKeeping(FileOps& files) {
  // A moment's wait: a save in progress holds the lock for milliseconds.
  constexpr int kLockWaitMilliseconds = 1000;
  const PoolLock lock(files, LockKind::Alone, {kLockWaitMilliseconds});
  if (!lock.MayGoOn()) return std::nullopt;
  const int history = files.OpenFolder(kHistoryFolder);
  if (history < 0 && files.LastError() == ENOENT) return std::nullopt;
  if (history >= 0) files.Close(history);
  std::vector<std::string> names;
  if (std::optional<KeepProblem> problem = HistoryReady(files, names)) return problem;
  const std::string trial =
      "." + TimeStamp(std::chrono::system_clock::now()) + "-trial" + std::string(kPartialEnding);
  if (!files.MakeFolder(InHistory(trial))) return Failed(files, InHistory(trial), "cannot be made");
  RemoveTemporary(files, trial);
  return std::nullopt;
}