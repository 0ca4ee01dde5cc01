#pragma once
// The SHA-256 digest of a file's bytes, as sha256sum writes it: 64 hexadecimal digits in
// small letters. It names a statistics file in the note of the import that read it, so a
// season's history tells which snapshot of the league each import took.

#include <cstdint>
#include <span>
#include <string>

std::string Sha256Digest(std::span<const uint8_t> bytes);
