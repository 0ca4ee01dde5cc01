// Feeds arbitrary bytes, in arbitrary reads at arbitrary times, to the key decoder.
// Under the address and undefined behaviour checks this shows that no byte sequence
// leads it outside its input, that every code it gives is one the toolkit knows, that
// a mouse report gives no more codes than the window holds, and that once time has
// settled everything nothing is left pending.
//
// The input: a window width and height, then reads of [milliseconds since the last
// read][length][that many bytes], to the end of the input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/key_decoder.h"
#include "ui/keys.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

bool IsToolkitCode(int key) {
  if (IsPrintable(key) || IsMouseCode(key)) return true;
  if (key >= 0 && key < 32 && key != 26) return true;  // control characters, Ctrl-Z ignored
  if (key == kKeyOther) return true;
  if (key >= kKeyF1 && key <= kKeyF10) return true;
  for (int extended : {kKeyHome, kKeyUp, kKeyPgUp, kKeyLeft, kKeyRight, kKeyEnd, kKeyDown, kKeyPgDn,
                       kKeyIns, kKeyDel})
    if (key == extended) return true;
  return false;
}

// As a terminal's description may give them: VT52 cursor keys, sequences the fixed
// table also knows, and ones that begin one another.
void DescribeKeys(KeyDecoder& decoder) {
  decoder.AddSequence("\033A", kKeyUp);
  decoder.AddSequence("\033B", kKeyDown);
  decoder.AddSequence("\033[2~", kKeyIns);
  decoder.AddSequence("\033[9", kKeyF1);
  decoder.AddSequence("\033[99~", kKeyF10);
  decoder.AddSequence("\033O", kKeyHome);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int columns = 1 + data[0];
  const int rows = 1 + data[1];
  KeyDecoder decoder;
  DescribeKeys(decoder);
  decoder.SetWindowSize(columns, rows);

  // A mouse report takes at least six bytes and gives at most a code per row and
  // column crossed; every other byte gives at most one code.
  const size_t mostCodesPerByte = static_cast<size_t>(columns + rows);
  size_t fed = 0;
  size_t codes = 0;
  int64_t now = 0;
  const auto takeKeys = [&] {
    for (int key = decoder.Next(now); key != kNoKey; key = decoder.Next(now)) {
      Require(IsToolkitCode(key));
      ++codes;
    }
    Require(codes <= fed * mostCodesPerByte);
    const int waitMs = decoder.MsUntilDecision(now);
    Require(waitMs >= -1 && waitMs <= KeyDecoder::kSequenceTimeoutMs);
  };

  for (size_t at = 2; at + 2 <= size;) {
    now += data[at];
    const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
    // A buffer of exactly the read's size, so a read past it is caught.
    const std::vector<char> bytes(data + at + 2, data + at + 2 + length);
    decoder.Feed(std::string_view(bytes.data(), bytes.size()), now);
    fed += length;
    at += 2 + length;
    takeKeys();
  }
  // Once every timeout has passed, what was fed is all decided.
  now += KeyDecoder::kSequenceTimeoutMs;
  takeKeys();
  Require(decoder.MsUntilDecision(now) == -1);
  return 0;
}
