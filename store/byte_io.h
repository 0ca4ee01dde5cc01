#pragma once
// Writing and reading the pool's fields as bytes in a row: 16-bit integers two's
// complement, low byte first; flags one byte, 0 or 1 (any other byte reads as true);
// names as a length byte and 30 character bytes. Both keep their own place, so a walk
// over the fields in file order lays them out without gaps.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "pool/pool_state.h"

constexpr size_t kInt16Bytes = 2;
constexpr size_t kFlagBytes = 1;
constexpr size_t kNameBytes = 1 + kShortNameLength;

class ByteWriter {
 public:
  explicit ByteWriter(std::span<uint8_t> bytes) : bytes_(bytes) {}

  void Int16(const int16_t& value) {
    const auto bits = static_cast<uint16_t>(value);
    bytes_[place_++] = static_cast<uint8_t>(bits & 0xFF);
    bytes_[place_++] = static_cast<uint8_t>(bits >> 8);
  }
  void Flag(const bool& value) { bytes_[place_++] = value ? 1 : 0; }
  // All 30 character bytes, the meaningless ones after the length included.
  void Name(const ShortName& name) {
    bytes_[place_++] = name.length;
    for (char c : name.characters) bytes_[place_++] = static_cast<uint8_t>(c);
  }

 private:
  std::span<uint8_t> bytes_;
  size_t place_ = 0;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  void Int16(int16_t& value) {
    const auto low = bytes_[place_++];
    const auto high = bytes_[place_++];
    value = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
  }
  void Flag(bool& value) { value = bytes_[place_++] != 0; }
  // A length byte above 30, found only in a damaged file, is taken as 30.
  void Name(ShortName& name) {
    name.length = std::min<uint8_t>(bytes_[place_++], kShortNameLength);
    for (char& c : name.characters) c = static_cast<char>(bytes_[place_++]);
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t place_ = 0;
};
