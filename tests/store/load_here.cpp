// Loads (or saves back) the pool of the current directory with the program's own calls
// and prints what happened, for tests that must run it as a user other than their own.
//   load_here load   prints "Loaded" and the fingerprints of the four files, or the outcome
//                    ("NoPool", "Damaged", "SaveUnfinished", "Busy")
//   load_here save   saves what it loaded and prints "Saved", "Busy" or "Failed"
// A folder named after the word is the one loaded, instead of the current directory.

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "store/pool_files.h"
#include "store/save_protocol.h"

namespace {

const char* const kLoadOutcomes[] = {"Loaded", "NoPool", "Damaged", "SaveUnfinished", "Busy"};
const char* const kSaveOutcomes[] = {"Saved", "Busy", "Failed"};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  if (argc == 3 && chdir(argv[2]) != 0) return 2;
  PoolState pool;
  const PoolRead loaded = LoadPoolFiles(pool, {});
  if (std::strcmp(argv[1], "save") == 0) {
    std::printf("%s\n", kSaveOutcomes[static_cast<int>(SavePoolFiles(pool, {}).outcome)]);
    return 0;
  }
  std::printf("%s", kLoadOutcomes[static_cast<int>(loaded.outcome)]);
  if (loaded.outcome == ReadOutcome::Read)
    for (uint64_t fingerprint : loaded.fingerprints)
      std::printf(" %016llx", static_cast<unsigned long long>(fingerprint));
  std::printf("\n");
  return 0;
}
