#include "text/plain_text.h"

#include <algorithm>

std::string PlainText(std::string_view text) {
  std::string plain(text);
  std::replace_if(
      plain.begin(), plain.end(), [](char c) { return !IsPlain(c); }, '?');
  return plain;
}
