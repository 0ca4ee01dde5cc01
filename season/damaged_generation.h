#pragma once
// How every command words a generation it cannot use: one whose files are missing, cut
// short or not the ones its note's fingerprints promise.

#include <string>
#include <string_view>

// Why such a generation is never read as a pool of the season.
inline constexpr std::string_view kDamagedGenerationWhy = "its files do not match its fingerprints";

// "generation NAME is damaged: its files do not match its fingerprints"
inline std::string DamagedGenerationMessage(std::string_view name) {
  return "generation " + std::string(name) + " is damaged: " + std::string(kDamagedGenerationWhy);
}
