#pragma once
// Pools kept aside, not saved: a run's pool that could not be made again on the pool
// another program saved over the one it loaded (season/run_pool_save.h) is written whole,
// the four files each with its pool file's permissions, in a folder of its own beside
// history/: unsaved-<the time in UTC to the second>Z, as in unsaved-20270102T165347Z,
// with "-2", "-3", ... added when that name is taken. The pool on disk stays as the other
// program saved it; pucktally-history lists these folders and restores one as it
// restores a generation.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "season/generation_names.h"
#include "store/file_ops.h"
#include "store/pool_image.h"

// The name of the folder of a pool kept aside at that time; `number` 1 adds nothing.
std::string UnsavedFolderName(SaveTime time, int number);
// Only a name UnsavedFolderName makes.
bool IsUnsavedFolderName(std::string_view name);

// Writes the image's four files, each synced, into a new folder of that name, the first
// free one; the folder's name, or none (and nothing left behind) when it could not be
// written whole.
std::optional<std::string> KeepUnsavedPool(FileOps& files, const PoolImage& image, SaveTime now);

// The folders of pools kept aside in the current directory, oldest first.
std::vector<std::string> ListUnsavedPools(FileOps& files);

// The four files of such a folder into the image; false when one is missing or not of
// its part's size.
bool ReadUnsavedPool(FileOps& files, const std::string& folder, PoolImage& image);
