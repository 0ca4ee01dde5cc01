/*
 * Turns a pool into the bytes of its four files and back. One field walk serves both directions,
 * so the order of its calls is the file format, and a change there moves encoder and decoder
 * together. The parts are consecutive stretches of that one run of bytes, cut by size.
 */
#include "store/pool_image.h"

#include "store/byte_io.h"

namespace {

// Sums the sizes of the parts before this one: part 2 starts at 20 + 7 = 27, part 3 at 27 + 20790
// = 20817.
size_t PartOffset(int part) {
  size_t offset = 0;
  for (int i = 0; i < part; ++i) offset += kPartBytes[i];
  return offset;
}

// The file layout, stated once: the encoder walks it with a ByteWriter over a const pool,
// the decoder with a ByteReader over the pool it fills.
template <typename Io, typename Pool>
void WalkFields(Io& io, Pool& pool) {
  io.Int16(pool.personCount);
  io.Int16(pool.picksPerPerson);
  io.Int16(pool.playerCount);
  for (StatCategory category : kStorageOrder) io.Int16(pool.rules.weight[category]);
  for (StatCategory category : kStorageOrder) io.Flag(pool.rules.enabled[category]);
  // Slots and picks count from 1, so index 0 is never stored. The bounds are the capacities, not
  // the counts just read, so a bad count cannot shift the fields after it.
  for (int slot = 1; slot <= kMaxPersons; ++slot) {
    auto& person = pool.persons[slot];
    io.Name(person.name);
    for (int pick = 1; pick <= kMaxPicks; ++pick) io.Name(person.picks[pick]);
    for (int pick = 1; pick <= kMaxPicks; ++pick) io.Int16(person.pickTeams[pick]);
    io.Int16(person.points);
  }
  for (int slot = 1; slot <= kMaxPlayers; ++slot) {
    auto& player = pool.players[slot];
    io.Name(player.name);
    io.Int16(player.team);
    for (StatCategory category : kStorageOrder) io.Int16(player.stats[category]);
    io.Flag(player.active);
    io.Int16(player.points);
  }
}

bool Within(int16_t value, int most) { return value >= 1 && value <= most; }

}  // namespace

std::span<uint8_t> PoolImage::Part(int part) {
  return std::span(bytes).subspan(PartOffset(part), kPartBytes[part]);
}

std::span<const uint8_t> PoolImage::Part(int part) const {
  return std::span(bytes).subspan(PartOffset(part), kPartBytes[part]);
}

void EncodePool(const PoolState& pool, PoolImage& image) {
  ByteWriter writer(image.bytes);
  WalkFields(writer, pool);
}

bool DecodePool(const PoolImage& image, PoolState& pool) {
  ByteReader reader(image.bytes);
  WalkFields(reader, pool);
  return Within(pool.personCount, kMaxPersons) && Within(pool.picksPerPerson, kMaxPicks) &&
         Within(pool.playerCount, kMaxPlayers);
}
