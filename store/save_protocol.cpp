#include "store/save_protocol.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "pool/fingerprint.h"
#include "store/whole_files.h"

namespace {

// The marker holds one 64-bit FNV-1a fingerprint a file, low byte first, in file order.
constexpr size_t kFingerprintBytes = 8;
constexpr size_t kMarkerBytes = kFingerprintBytes * kPartCount;
using Bytes = std::vector<uint8_t>;

// Each byte of a fingerprint waits for the multiplication of the byte before, while the
// processor could multiply for several at once: the fingerprints of several files are
// made side by side, all of them a byte further in each step, over the length `bytes`
// share. The same fingerprints as one file at a time.
template <size_t N>
void FingerprintsSideBySide(std::array<uint64_t, N>& hashes,
                            const std::array<std::span<const uint8_t>, N>& bytes) {
  std::array<uint64_t, N> hash = hashes;  // kept in registers through the loop
  for (size_t i = 0; i < bytes[0].size(); ++i)
    for (size_t k = 0; k < N; ++k) hash[k] = FingerprintStep(hash[k], bytes[k][i]);
  hashes = hash;
}

// Of the files of images, the two small ones each alone, the two large ones (the persons
// and the players) side by side over the length they share, and the rest of the players
// of every image side by side.
template <size_t N>
std::array<PoolFingerprints, N> FingerprintsOfImages(
    const std::array<const PoolImage*, N>& images) {
  static_assert(kPartCount == 4 && kPartBytes[2] <= kPartBytes[3]);
  constexpr size_t kShared = kPartBytes[2];
  std::array<PoolFingerprints, N> fingerprints;
  std::array<uint64_t, 2 * N> large;
  std::array<std::span<const uint8_t>, 2 * N> shared;
  std::array<uint64_t, N> players;
  std::array<std::span<const uint8_t>, N> rest;
  for (size_t k = 0; k < N; ++k) {
    for (int part = 0; part < 2; ++part) fingerprints[k][part] = Fingerprint(images[k]->Part(part));
    large[2 * k] = large[2 * k + 1] = kFingerprintStart;
    shared[2 * k] = images[k]->Part(2);
    shared[2 * k + 1] = images[k]->Part(3).first(kShared);
    rest[k] = images[k]->Part(3).subspan(kShared);
  }
  FingerprintsSideBySide(large, shared);
  for (size_t k = 0; k < N; ++k) {
    fingerprints[k][2] = large[2 * k];
    players[k] = large[2 * k + 1];
  }
  FingerprintsSideBySide(players, rest);
  for (size_t k = 0; k < N; ++k) fingerprints[k][3] = players[k];
  return fingerprints;
}

Bytes MarkerFor(const PoolImage& image) {
  Bytes marker;
  for (const uint64_t fingerprint : FingerprintsOf(image))
    for (size_t i = 0; i < kFingerprintBytes; ++i)
      marker.push_back(static_cast<uint8_t>(fingerprint >> (8 * i)));
  return marker;
}

uint64_t PromisedFingerprint(const Bytes& marker, int part) {
  uint64_t fingerprint = 0;
  for (size_t i = 0; i < kFingerprintBytes; ++i)
    fingerprint |= uint64_t{marker[part * kFingerprintBytes + i]} << (8 * i);
  return fingerprint;
}

}  // namespace

namespace {

// Whether the new file for the part is found whole under `name`.
bool HoldsPromisedFile(FileOps& files, const char* name, const Bytes& marker, int part) {
  const std::optional<Bytes> bytes = ReadExactly(files, name, kPartBytes[part], Links::Follow);
  if (!bytes) return false;
  if (Fingerprint(*bytes) == PromisedFingerprint(marker, part)) return true;
  files.NoteFailureOfItsOwn();
  return false;
}

}  // namespace

PoolFingerprints FingerprintsOf(const PoolImage& image) {
  return FingerprintsOfImages<1>({&image})[0];
}

std::array<PoolFingerprints, 2> FingerprintsOf(const PoolImage& first, const PoolImage& second) {
  return FingerprintsOfImages<2>({&first, &second});
}

bool FinishCommittedSave(FileOps& files) {
  const Presence found = files.Find(kCommitMarker);
  if (found != Presence::Present) return found == Presence::Absent;
  const std::optional<Bytes> marker =
      ReadExactly(files, kCommitMarker, kMarkerBytes, Links::Follow);
  if (!marker) return false;
  std::array<bool, kPartCount> toRename{};
  for (int part = 0; part < kPartCount; ++part) {
    const Presence temporary = files.Find(kPoolFiles[part].temporaryName);
    if (temporary == Presence::Unknown) return false;
    toRename[part] = temporary == Presence::Present;
    const char* holder = toRename[part] ? kPoolFiles[part].temporaryName : kPoolFiles[part].name;
    if (!HoldsPromisedFile(files, holder, *marker, part)) return false;
  }
  for (int part = 0; part < kPartCount; ++part)
    if (toRename[part] && !files.Rename(kPoolFiles[part].temporaryName, kPoolFiles[part].name))
      return false;
  // The renames must be on the disk before the marker goes, or a power cut could bring
  // back some old files without the marker that says to replace them.
  return files.SyncDirectory() && files.Remove(kCommitMarker) && files.SyncDirectory();
}

bool AbandonSave(FileOps& files) {
  bool removed = true;
  for (const PoolFileNames& file : kPoolFiles)
    removed = files.Remove(file.temporaryName) && removed;
  return files.Remove(kNewCommitMarker) && removed;
}

bool MayReplacePoolFiles(FileOps& files) {
  for (const PoolFileNames& file : kPoolFiles)
    if (!files.MayWrite(file.name)) return false;
  return true;
}

bool WriteTemporaries(FileOps& files, const PoolImage& image) {
  for (int part = 0; part < kPartCount; ++part)
    if (!WriteNewFile(files, kPoolFiles[part].temporaryName, image.Part(part),
                      kPoolFiles[part].name))
      return false;
  return WriteNewFile(files, kNewCommitMarker, MarkerFor(image), kCommitMarker) &&
         files.SyncDirectory();
}

bool Commit(FileOps& files) {
  if (!files.Rename(kNewCommitMarker, kCommitMarker)) return false;
  if (files.SyncDirectory()) return true;
  // The marker may not be on the disk. Taken away again, the save has not happened;
  // should that fail too, the marker stays and the next load or save finishes the save.
  return !files.Remove(kCommitMarker);
}

PoolRead ReadPoolFiles(FileOps& files, PoolImage& image) {
  std::array<int, kPartCount> handles;
  handles.fill(-1);
  handles[0] = files.OpenForReading(kPoolFiles[0].name, Links::Follow);
  if (handles[0] < 0)
    return {handles[0] == kNotARegularFile ? ReadOutcome::Damaged : ReadOutcome::NoPool,
            files.LastError()};
  PoolRead read{ReadOutcome::Read};
  const auto fail = [&](int error) { read = {ReadOutcome::Damaged, error}; };
  for (int part = 1; part < kPartCount && read.outcome == ReadOutcome::Read; ++part) {
    handles[part] = files.OpenForReading(kPoolFiles[part].name, Links::Follow);
    if (handles[part] < 0) fail(files.LastError());
  }
  for (int part = 0; part < kPartCount && read.outcome == ReadOutcome::Read; ++part) {
    const std::span<uint8_t> bytes = image.Part(part);
    const long got = files.Read(handles[part], bytes);
    if (got != static_cast<long>(bytes.size())) fail(got < 0 ? files.LastError() : 0);
  }
  // Everything needed was read by now, so a failing close loses nothing.
  for (int handle : handles)
    if (handle >= 0) files.Close(handle);
  return read;
}

PoolRead DecodeRead(const PoolImage& image, PoolRead read, PoolState& pool) {
  if (read.outcome != ReadOutcome::Read) return read;
  if (!DecodePool(image, pool)) return {ReadOutcome::Damaged};
  read.fingerprints = FingerprintsOf(image);
  return read;
}
