#pragma once
// The pool as the bytes of its four files, one after the other in one image:
//   part 1 (PART1.PLX)    20 bytes: personCount, picksPerPerson, playerCount, the 7 weights
//   part 2 (PART2.PLX)     7 bytes: the 7 enabled flags
//   part 3 (PART3.PLX) 20790 bytes: all 30 person slots of 693 bytes
//   part 4 (PART4.PLX) 30000 bytes: all 600 player slots of 50 bytes
// Categories in storage order. Every slot is present whether in use or not, and the bytes
// that mean nothing (name characters after the length, unused picks and slots) are
// carried through unchanged both ways.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "pool/pool_state.h"

constexpr int kPartCount = 4;
constexpr size_t kPersonSlotBytes = (1 + kMaxPicks) * (1 + kShortNameLength) + 2 * kMaxPicks + 2;
constexpr size_t kPlayerSlotBytes = (1 + kShortNameLength) + 2 + 2 * kCategoryCount + 1 + 2;
inline constexpr std::array<size_t, kPartCount> kPartBytes = {
    2 * (3 + kCategoryCount), kCategoryCount, kMaxPersons* kPersonSlotBytes,
    kMaxPlayers* kPlayerSlotBytes};
// The name each part's file has in a pool folder, and in each generation of its history.
inline constexpr std::array<const char*, kPartCount> kPartFileNames = {"PART1.PLX", "PART2.PLX",
                                                                       "PART3.PLX", "PART4.PLX"};
constexpr size_t kPoolImageBytes = kPartBytes[0] + kPartBytes[1] + kPartBytes[2] + kPartBytes[3];

static_assert(kPersonSlotBytes == 693 && kPlayerSlotBytes == 50);
static_assert(kPartBytes == std::array<size_t, kPartCount>{20, 7, 20790, 30000});

struct PoolImage {
  std::array<uint8_t, kPoolImageBytes> bytes{};

  // part is 0 to 3, for PART1.PLX to PART4.PLX.
  std::span<uint8_t> Part(int part);
  std::span<const uint8_t> Part(int part) const;
};

void EncodePool(const PoolState& pool, PoolImage& image);

// Fills every field of pool from the image. Refuses (false) an image whose counts do not
// fit the arrays: personCount 1 to 30, picksPerPerson 1 to 20, playerCount 1 to 600; pool
// then holds what was read and is not to be used. Other values are taken as they are,
// except that a name length above 30 is taken as 30.
bool DecodePool(const PoolImage& image, PoolState& pool);
