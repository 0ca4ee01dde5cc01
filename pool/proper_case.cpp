/*
 * Rewrites a copy of the text in one pass, with a flag for a word still awaiting its first letter.
 */
#include "pool/proper_case.h"

std::string ProperCase(std::string_view text) {
  std::string result(text);
  bool wordStart = true;
  for (char& c : result) {
    // Lowering first lets the a to z test below also catch an initial typed as a capital.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (wordStart) {
      if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
        wordStart = false;
      }
    } else if (c == ' ') {
      wordStart = true;
    }
  }
  return result;
}
