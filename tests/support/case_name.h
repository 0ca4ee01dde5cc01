#pragma once
// Names for the cases of parameterised tests, so that each case reaches ctest under a
// name that says which row of its table it is and stays the same from build to build.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// "down wraps to the first" becomes "DownWrapsToTheFirst": words joined, each
// capitalised, everything but letters and digits dropped.
inline std::string CaseName(std::string_view description) {
  std::string name;
  bool wordStart = true;
  for (unsigned char c : description) {
    if (!std::isalnum(c)) {
      wordStart = true;
      continue;
    }
    name += static_cast<char>(wordStart ? std::toupper(c) : c);
    wordStart = false;
  }
  return name;
}

// Names each case by the `what` of its parameter.
struct NamedByWhat {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return CaseName(info.param.what);
  }
};
