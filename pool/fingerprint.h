#pragma once
// The fingerprint of a pool file: 64-bit FNV-1a over its bytes. The save's commit marker
// holds one for each of the four new files, and every generation kept in the history
// holds the same four, so that a copy that no longer matches can be told apart.

#include <array>
#include <cstdint>
#include <span>

#include "pool/pool_image.h"

uint64_t Fingerprint(std::span<const uint8_t> bytes);

using PoolFingerprints = std::array<uint64_t, kPartCount>;

// The four files' fingerprints, in file order.
PoolFingerprints FingerprintsOf(const PoolImage& image);
