#pragma once
// A run of the program on the in-memory screen, in an empty directory of its
// own, with an empty pool and the run flags cleared.

#include <string>
#include <utility>
#include <vector>

#include "pool/pool_state.h"
#include "store/pool_files.h"
#include "tests/store/pool_test_support.h"

class AppTest : public PoolFilesTest {
 protected:
  // Leaves the pool's files on disk and the pool in memory empty again.
  static void SaveOnDisk(const PoolState& pool) {
    thePool = pool;
    ASSERT_TRUE(WritePoolFiles());
    thePool = PoolState{};
  }

  // What the current directory holds: its names and the pool files' bytes.
  static std::pair<std::vector<std::string>, std::vector<Bytes>> DirectoryContents() {
    return {DirectoryListing(), PoolFilesOnDisk()};
  }
};
