#pragma once
// A run of the program on the in-memory screen, in an empty directory, with an
// empty pool and the run flags cleared.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "pool/pool_files.h"
#include "pool/pool_state.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/toolkit_fixture.h"

class AppTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    thePool = PoolState{};
    poolInMemory = poolChanged = quitRequested = false;
  }

  // A small pool, different from the empty one in every part of the files.
  static PoolState SmallPool() {
    PoolState pool;
    pool.personCount = 2;
    pool.picksPerPerson = 1;
    pool.playerCount = 1;
    pool.rules.enabled[StatCategory::Goals] = true;
    pool.rules.weight[StatCategory::Goals] = 3;
    pool.persons[1].name = "Anna";
    pool.persons[2].name = "Ben";
    for (int person : {1, 2}) {
      pool.persons[person].picks[1] = "Wayne Gretzky";
      pool.persons[person].pickTeams[1] = 6;
      pool.persons[person].points = 6;
    }
    pool.players[1].name = "Wayne Gretzky";
    pool.players[1].team = 6;
    pool.players[1].stats[StatCategory::Goals] = 2;
    pool.players[1].active = true;
    pool.players[1].points = 6;
    return pool;
  }

  // Leaves the pool's files on disk and the pool in memory empty again.
  static void SaveOnDisk(const PoolState& pool) {
    thePool = pool;
    ASSERT_TRUE(WritePoolFiles());
    thePool = PoolState{};
  }

  // Every file of the current directory with its bytes.
  static std::map<std::string, std::string> DirectoryContents() {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      std::ifstream file(entry.path(), std::ios::binary);
      contents[entry.path().filename().string()] =
          std::string(std::istreambuf_iterator<char>(file), {});
    }
    return contents;
  }

  TemporaryDirectory directory;
};
