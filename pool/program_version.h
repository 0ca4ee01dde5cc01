#pragma once
// The version the program shows on its screens and prints at the head of every report.
// It is part of those screens and printed bytes, so it changes only with them, never
// with the version of a package the program is shipped in.

#include <string_view>

inline constexpr std::string_view kProgramVersion = "Version 2.0";
