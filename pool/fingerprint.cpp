/*
 * Hashes each part of a pool image into one 64-bit number.
 */
#include "pool/fingerprint.h"

uint64_t Fingerprint(std::span<const uint8_t> bytes) {
  uint64_t hash = 14695981039346656037ull;
  // The XOR precedes the multiplication, which wraps at 64 bits; no bytes leave the starting
  // value.
  for (uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

PoolFingerprints FingerprintsOf(const PoolImage& image) {
  PoolFingerprints fingerprints{};
  for (int part = 0; part < kPartCount; ++part) fingerprints[part] = Fingerprint(image.Part(part));
  return fingerprints;
}
