/*
 * Builds a benchmark season in memory and on disk. The functions share the global thePool:
 * MakeLargestPool resets and fills it, and UpdateLargestPool adds to the counts already there.
 * BuildLargestSeason runs them in that order, encodes thePool after each step and writes the
 * result as one generation, then saves the last state as the pool files. Events come from a hash,
 * not a random generator, so the same rounds give the same counts in every run.
 */
#include "bench/largest_season.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <span>
#include <stdexcept>

#include "bench/counted_file_ops.h"
#include "pool/player_lookup.h"
#include "pool/player_points.h"
#include "pool/pool_state.h"
#include "season/generation_names.h"
#include "season/generation_note.h"
#include "season/generations.h"
#include "store/pool_files.h"
#include "store/pool_image.h"
#include "store/save_protocol.h"

namespace fs = std::filesystem;

namespace {

// A number that looks random and is the same in every run.
unsigned Scrambled(unsigned player, unsigned category, unsigned round) {
  unsigned mixed = player * 2654435761u ^ (category * 40503u + round * 2246822519u);
  mixed ^= mixed >> 15;
  // The shift drops the low 13 bits of the product, so the caller's % 4 draws on better mixed bits
  // from higher up.
  return mixed * 2246822519u >> 13;
}

void WriteFile(const fs::path& name, std::span<const uint8_t> bytes) {
  std::ofstream file(name, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Writing to a stream that failed to open also sets its fail state, so this check covers both
  // cases.
  if (!file) throw std::runtime_error("cannot write " + name.string());
}

}  // namespace

void MakeLargestPool() {
  thePool = PoolState{};
  thePool.personCount = kMaxPersons;
  thePool.picksPerPerson = kMaxPicks;
  thePool.playerCount = kMaxPlayers;
  for (StatCategory category : kStorageOrder) {
    thePool.rules.enabled[category] = true;
    thePool.rules.weight[category] = static_cast<int16_t>(static_cast<int>(category));
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    PlayerRecord& player = thePool.players[p];
    player.name = "Player Number " + std::to_string(p);
    player.team = static_cast<int16_t>(1 + (p - 1) % kTeamCount);
    player.active = p % 7 != 0;
  }
  for (int i = 1; i <= kMaxPersons; ++i) {
    PersonRecord& person = thePool.persons[i];
    person.name = "Person Number " + std::to_string(i);
    for (int j = 1; j <= kMaxPicks; ++j) {
      // Each person takes the next block of players: with 20 picks, person 2 gets players 21 to
      // 40, so nobody is picked twice.
      const PlayerRecord& player = thePool.players[(i - 1) * kMaxPicks + j];
      person.picks[j] = player.name.Text();
      person.pickTeams[j] = player.team;
    }
  }
}

void UpdateLargestPool(int round) {
  for (int p = 1; p <= kMaxPlayers; ++p) {
    PlayerRecord& player = thePool.players[p];
    for (StatCategory category : kStorageOrder)
      if (Scrambled(p, static_cast<unsigned>(category), round) % 4 == 0)
        AddToCount(player, category, 1);
    RecomputePlayerPoints(player, thePool.rules);
  }
  // Comes after the loop, once every player has this round's counts and points.
  ComputePersonTotals(thePool);
}

void BuildLargestSeason(const fs::path& folder, int generations) {
  fs::create_directories(folder / kHistoryFolder);
  MakeLargestPool();
  // A save a minute, the first a year ago.
  SaveTime time = std::chrono::system_clock::now() - std::chrono::hours(24 * 365);
  std::string before;
  std::string hint;  // as a save leaves it: the first, then the newest
  PoolImage image;
  for (int sequence = 1; sequence <= generations; ++sequence) {
    // Generation 1 is the untouched setup; three generations mean updates with rounds 2 and 3.
    if (sequence > 1) UpdateLargestPool(sequence);
    EncodePool(thePool, image);
    GenerationNote note;
    note.kind = sequence == 1 ? GenerationKind::Setup : GenerationKind::Update;
    note.loaded = before;
    note.fingerprints = FingerprintsOf(image);
    const std::string name = NameOfGeneration(time, sequence);
    const fs::path generation = folder / kHistoryFolder / name;
    fs::create_directory(generation);
    for (int part = 0; part < kPartCount; ++part)
      WriteFile(generation / kPartFileNames[part], image.Part(part));
    const std::string text = NoteText(note);
    WriteFile(generation / kGenerationNoteName,
              std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    // The cast keeps the subtraction signed: in a season shorter than kHintedNewest the bound is
    // negative and every name is listed, the first still only once.
    if (sequence == 1 || sequence > generations - static_cast<int>(kHintedNewest))
      hint += name + "\n";
    before = name;
    time += std::chrono::minutes(1);
  }
  WriteFile(folder / kHistoryFolder / kNewestHintName,
            std::span(reinterpret_cast<const uint8_t*>(hint.data()), hint.size()));
  // The pool files as the program saves them, the newest generation's.
  const fs::path here = fs::current_path();
  // The save is given no folder, so it depends on the current directory. A relative folder would
  // no longer resolve after this, so the history is written first.
  fs::current_path(folder);
  CountedFileOps unsynced;
  unsynced.syncs = false;
  UseFileOps(unsynced);
  const SaveOutcome saved = SavePoolFiles(thePool, {}).outcome;
  // unsynced is local, so the real operations return before it goes; they and the directory are
  // restored before the outcome can throw.
  UseFileOps(RealFileOps());
  fs::current_path(here);
  if (saved != SaveOutcome::Saved) throw std::runtime_error("the pool could not be saved");
}

fs::path ScratchFolder(const std::string& what) {
  std::string pattern =
      (fs::temp_directory_path() / ("pucktally-bench-" + what + "-XXXXXX")).string();
  // mkdtemp creates the folder and overwrites the X's in place, so pattern then holds the real
  // name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
  return pattern;
}
