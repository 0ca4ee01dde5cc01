/*
 * Writes a pool image into a folder of its own under the current directory, and lists and reads
 * back such folders. The folder's name carries all there is to know of its age: UnsavedFolderName
 * makes it, IsUnsavedFolderName recognises it, and OrderOf takes it apart for sorting.
 */
#include "season/unsaved_pools.h"

#include <algorithm>
#include <tuple>

#include "store/save_protocol.h"
#include "store/whole_files.h"

namespace {

constexpr std::string_view kPrefix = "unsaved-";
// 20270102T165347Z: the generations' time stamp to the second.
constexpr size_t kStampLength = 16;
// Names taken within one second by that many runs mean something else is wrong.
constexpr int kMostNumbersTried = 100;

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The time stamp and the number of a folder's name, for their order.
std::tuple<std::string_view, int> OrderOf(std::string_view name) {
  // Expects a name IsUnsavedFolderName has accepted, since it cuts at fixed places. The number is
  // compared as a number, so "-10" comes after "-2", and a name without one counts as 1.
  const std::string_view stamp = name.substr(kPrefix.size(), kStampLength);
  const std::string_view rest = name.substr(kPrefix.size() + kStampLength);
  return {stamp, rest.empty() ? 1 : std::stoi(std::string(rest.substr(1)))};
}

std::string InFolder(const std::string& folder, int part) {
  return folder + "/" + kPartFileNames[part];
}

bool WriteUnsavedFiles(FileOps& files, const std::string& folder, const PoolImage& image) {
  for (int part = 0; part < kPartCount; ++part)
    if (!WriteNewFile(files, InFolder(folder, part), image.Part(part), kPartFileNames[part]))
      return false;
  return files.SyncFolder(folder) && files.SyncDirectory();
}

}  // namespace

std::string UnsavedFolderName(SaveTime time, int number) {
  // The generations' stamp, 20270102T165347.123Z, without its milliseconds.
  const std::string stamp = TimeStamp(time);
  std::string name = std::string(kPrefix) + stamp.substr(0, kStampLength - 1) + "Z";
  if (number > 1) name += "-" + std::to_string(number);
  return name;
}

bool IsUnsavedFolderName(std::string_view name) {
  // The length is tested first, so that the fixed positions below lie within the name.
  if (!name.starts_with(kPrefix) || name.size() < kPrefix.size() + kStampLength) return false;
  const std::string_view stamp = name.substr(kPrefix.size(), kStampLength);
  const std::string_view rest = name.substr(kPrefix.size() + kStampLength);
  if (!AllDigits(stamp.substr(0, 8)) || stamp[8] != 'T' || !AllDigits(stamp.substr(9, 6)) ||
      stamp[15] != 'Z')
    return false;
  if (rest.empty()) return true;
  // "-2" to "-100": no leading zero, so that each folder has one name.
  const std::string_view number = rest.substr(1);
  // AllDigits refuses an empty number before number[0] is read, and the limit of three digits
  // keeps std::stoi within range.
  return rest[0] == '-' && AllDigits(number) && number[0] != '0' && number.size() <= 3 &&
         std::stoi(std::string(number)) >= 2;
}

std::optional<std::string> KeepUnsavedPool(FileOps& files, const PoolImage& image, SaveTime now) {
  for (int number = 1; number <= kMostNumbersTried; ++number) {
    const std::string folder = UnsavedFolderName(now, number);
    if (!files.MakeFolder(folder)) {
      // Only a name already taken leads to the next number; any other failure would meet every
      // name alike.
      if (files.Find(folder) == Presence::Present) continue;
      return std::nullopt;
    }
    if (WriteUnsavedFiles(files, folder, image)) return folder;
    // This folder was made by this very call, so no earlier kept pool is removed. The files go
    // first, as a folder must be empty to be removed.
    for (int part = 0; part < kPartCount; ++part) files.Remove(InFolder(folder, part));
    if (const int here = files.OpenFolder("."); here >= 0) {
      files.RemoveFolderIn(here, folder);
      files.Close(here);
    }
    return std::nullopt;
  }
  return std::nullopt;
}

std::vector<std::string> ListUnsavedPools(FileOps& files) {
  std::vector<std::string> names, folders;
  // A directory that cannot be listed gives an empty list, the same as one without such folders.
  if (!files.ListFolder(".", names)) return folders;
  for (const std::string& name : names)
    if (IsUnsavedFolderName(name)) folders.push_back(name);
  std::sort(folders.begin(), folders.end(),
            [](const std::string& a, const std::string& b) { return OrderOf(a) < OrderOf(b); });
  return folders;
}

bool ReadUnsavedPool(FileOps& files, const std::string& folder, PoolImage& image) {
  for (int part = 0; part < kPartCount; ++part) {
    const auto bytes = ReadExactly(files, InFolder(folder, part), kPartBytes[part], Links::Follow);
    // The parts before the failing one are already in `image`, so its contents are of use only
    // after true.
    if (!bytes) return false;
    std::copy(bytes->begin(), bytes->end(), image.Part(part).begin());
  }
  return true;
}
