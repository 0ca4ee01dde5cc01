#pragma once
// The 64-bit FNV-1a hash: small, fast on a few kilobytes, and the same on every machine,
// so that what one program writes down of some bytes another can check.

#include <cstdint>
#include <span>

inline constexpr uint64_t kFingerprintStart = 14695981039346656037ull;

// The hash so far, taken one byte further.
constexpr uint64_t FingerprintStep(uint64_t hash, uint8_t byte) {
  return (hash ^ byte) * 1099511628211ull;
}

constexpr uint64_t Fingerprint(std::span<const uint8_t> bytes, uint64_t hash = kFingerprintStart) {
  for (const uint8_t byte : bytes) hash = FingerprintStep(hash, byte);
  return hash;
}
