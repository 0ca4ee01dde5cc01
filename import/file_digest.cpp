/*
 * Hashes the whole span in one pass with Nettle and spells the digest as hexadecimal text.
 */
#include "import/file_digest.h"

#include <nettle/sha2.h>

#include <array>

std::string Sha256Digest(std::span<const uint8_t> bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), bytes.data());
  std::array<uint8_t, SHA256_DIGEST_SIZE> digest;
  sha256_digest(&context, digest.size(), digest.data());
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const uint8_t byte : digest) {
    // High four bits first: 0x3A becomes "3a".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}
