#include "pool/generations.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "pool/save_protocol.h"
#include "pool/season_roster.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr std::string_view kPartialEnding = ".partial";
// A note is a few lines; anything much longer is not one.
constexpr size_t kLongestNote = 64 * 1024;

std::optional<PoolFingerprints> loadedPool;

std::string InHistory(const std::string& name) { return std::string(kHistoryFolder) + "/" + name; }

// The file whole when it holds at most `limit` bytes. The room it is read into (one byte
// more, to tell a longer file) is left unfilled, so that a note of a few lines takes the
// memory it fills rather than all that a note may hold.
std::optional<Bytes> ReadUpTo(FileOps& files, const std::string& name, size_t limit) {
  const int handle = files.OpenForReading(name);
  if (handle < 0) return std::nullopt;
  const std::unique_ptr<uint8_t[]> room(new uint8_t[limit + 1]);
  const long got = files.Read(handle, std::span(room.get(), limit + 1));
  files.Close(handle);
  if (got < 0 || static_cast<size_t>(got) > limit) return std::nullopt;
  return Bytes(room.get(), room.get() + got);
}

bool WriteNewFile(FileOps& files, const std::string& name, std::span<const uint8_t> bytes) {
  const int handle = files.Create(name);
  if (handle < 0) return false;
  const bool written = files.Write(handle, bytes) && files.Sync(handle);
  return files.Close(handle) && written;
}

bool IsPartial(std::string_view name) {
  return name.starts_with('.') && name.ends_with(kPartialEnding);
}

// A folder and what is in it, for the temporaries of generations never completed.
bool RemoveWithContents(FileOps& files, const std::string& folder) {
  std::vector<std::string> names;
  if (!files.ListFolder(folder, names)) return false;
  bool removed = true;
  for (const std::string& name : names) removed = files.Remove(folder + "/" + name) && removed;
  return files.RemoveFolder(folder) && removed;
}

bool RemoveLeftTemporaries(FileOps& files) {
  std::vector<std::string> names;
  if (!files.ListFolder(kHistoryFolder, names)) return false;
  bool removed = true;
  for (const std::string& name : names)
    if (IsPartial(name)) removed = RemoveWithContents(files, InHistory(name)) && removed;
  return removed;
}

std::optional<GenerationNote> ReadNote(FileOps& files, const std::string& folder) {
  const std::optional<Bytes> bytes =
      ReadUpTo(files, folder + "/" + kGenerationNoteName, kLongestNote);
  if (!bytes) return std::nullopt;
  return ParseNote(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// The four files and the note under the temporary name, then the rename into place.
bool WriteGeneration(FileOps& files, const std::string& name, const PoolImage& image,
                     const GenerationNote& note) {
  const std::string temporary = InHistory("." + name + std::string(kPartialEnding));
  if (!files.MakeFolder(temporary)) return false;
  bool written = true;
  for (int part = 0; part < kPartCount && written; ++part)
    written = WriteNewFile(files, temporary + "/" + kPartFileNames[part], image.Part(part));
  const std::string text = NoteText(note);
  written = written &&
            WriteNewFile(files, temporary + "/" + kGenerationNoteName,
                         std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())) &&
            files.SyncFolder(temporary) && files.Rename(temporary, InHistory(name));
  if (!written) {
    RemoveWithContents(files, temporary);
    return false;
  }
  return files.SyncFolder(kHistoryFolder);
}

// The newest generation in the season that holds these files.
std::string GenerationHolding(const std::vector<StoredGeneration>& season,
                              const PoolFingerprints& fingerprints) {
  for (auto each = season.rbegin(); each != season.rend(); ++each)
    if (each->note && each->note->fingerprints == fingerprints) return each->name;
  return {};
}

bool HistoryReady(FileOps& files) {
  switch (files.Find(kHistoryFolder)) {
    case Presence::Present:
      return RemoveLeftTemporaries(files);
    case Presence::Absent:
      return files.MakeFolder(kHistoryFolder) && files.SyncDirectory();
    case Presence::Unknown:
      break;
  }
  return false;
}

// Keeps one generation at the end of the season; the season grows by it.
bool Keep(FileOps& files, std::vector<StoredGeneration>& season, SaveTime now,
          const PoolImage& image, GenerationNote note) {
  const int sequence = season.empty() ? 1 : season.back().parsed.sequence + 1;
  const std::string name = NameOfGeneration(now, sequence);
  note.fingerprints = FingerprintsOf(image);
  if (!WriteGeneration(files, name, image, note)) return false;
  season.push_back({name, *ParseGenerationName(name), note});
  return true;
}

GenerationNote FoundNote() {
  GenerationNote note;
  note.kind = GenerationKind::Found;
  return note;
}

// Whether a pool found on disk is plainly of another season than the history's newest
// generation: a setup saved whose own generation could not be kept (a full disk, a
// program stopped), or another season's files copied in. Where either cannot be read,
// nothing says so.
bool OfAnotherSeason(FileOps& files, const StoredGeneration& newest, const PoolImage& found) {
  PoolImage kept;
  PoolState seasonPool, foundPool;
  return ReadGeneration(files, newest, kept) == GenerationRead::Whole &&
         DecodePool(kept, seasonPool) && DecodePool(found, foundPool) &&
         !SameRoster(seasonPool, foundPool);
}

// history/ moves aside whole and an empty one takes its place.
bool StartNewSeason(FileOps& files, std::vector<StoredGeneration>& season, SaveTime now) {
  if (season.empty()) return true;
  if (!files.Rename(kHistoryFolder, std::string(kHistoryFolder) + "-" + TimeStamp(now)) ||
      !files.MakeFolder(kHistoryFolder) || !files.SyncDirectory())
    return false;
  season.clear();
  return true;
}

}  // namespace

std::optional<std::vector<StoredGeneration>> ListSeasonNames(FileOps& files) {
  std::vector<StoredGeneration> season;
  std::vector<std::string> names;
  if (!files.ListFolder(kHistoryFolder, names))
    return files.Find(kHistoryFolder) == Presence::Absent ? std::optional(season) : std::nullopt;
  for (const std::string& name : names)
    if (const std::optional<GenerationName> parsed = ParseGenerationName(name))
      season.push_back({name, *parsed, std::nullopt});
  std::sort(season.begin(), season.end(),
            [](const auto& a, const auto& b) { return a.parsed.sequence < b.parsed.sequence; });
  return season;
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

const StoredGeneration* FindGeneration(const std::vector<StoredGeneration>& season,
                                       std::string_view word) {
  const bool number = !word.empty() && word.size() <= 9 &&
                      word.find_first_not_of("0123456789") == std::string_view::npos;
  for (const StoredGeneration& generation : season) {
    if (generation.name == word) return &generation;
    if (number && generation.parsed.sequence == std::stoi(std::string(word))) return &generation;
  }
  return nullptr;
}

bool ReadGenerationFiles(FileOps& files, const StoredGeneration& generation, PoolImage& image) {
  if (!generation.note) return false;
  for (int part = 0; part < kPartCount; ++part) {
    const std::optional<Bytes> bytes =
        ReadUpTo(files, InHistory(generation.name) + "/" + kPartFileNames[part], kPartBytes[part]);
    if (!bytes || bytes->size() != kPartBytes[part]) return false;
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

void NoteLoadedPool(const PoolState& pool) {
  PoolImage image;
  EncodePool(pool, image);
  loadedPool = FingerprintsOf(image);
}

void ForgetLoadedPool() { loadedPool.reset(); }

bool KeepGenerations(FileOps& files, const PoolImage& saved, const std::optional<PoolImage>& before,
                     const GenerationRequest& request, SaveTime now) {
  const std::optional<PoolFingerprints> madeFrom = loadedPool;
  // From now on the program holds what it saved, whatever becomes of the history.
  loadedPool = FingerprintsOf(saved);
  if (!HistoryReady(files)) return false;
  std::optional<std::vector<StoredGeneration>> season = ListSeason(files);
  if (!season) return false;
  // A pool on disk that the history does not end with (from an older build, copied in by
  // hand, saved when there was no time left to keep it) is kept first, so that nothing
  // is lost and an undo after this save puts it back; for a setup, in the old season.
  // So is one whose newest generation was spoilt since: that copy is never put back.
  PoolImage newest;
  const bool beforeIsNewest =
      !season->empty() && season->back().note && before &&
      season->back().note->fingerprints == FingerprintsOf(*before) &&
      ReadGeneration(files, season->back(), newest) == GenerationRead::Whole;
  if (before && !beforeIsNewest) {
    // Nothing is compared across a setup, also one the history missed.
    if (request.kind != GenerationKind::Setup && !season->empty() &&
        OfAnotherSeason(files, season->back(), *before) && !StartNewSeason(files, *season, now))
      return false;
    if (!Keep(files, *season, now, *before, FoundNote())) return false;
  }
  GenerationNote note;
  note.kind = request.kind;
  note.changes = request.changes;
  if (request.kind == GenerationKind::Setup) {
    if (!StartNewSeason(files, *season, now)) return false;
  } else if (madeFrom) {
    note.loaded = GenerationHolding(*season, *madeFrom);
  }
  return Keep(files, *season, now, saved, note);
}
