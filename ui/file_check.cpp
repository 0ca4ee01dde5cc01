/*
 * Probes a file by opening it, so an unreadable one counts as missing.
 */
#include <cstdio>

#include "ui/screen.h"

bool FileExists(const std::string& name) {
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) return false;
  return std::fclose(file) == 0;
}
