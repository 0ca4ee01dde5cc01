#include "tests/support/typed_bytes.h"

#include "ui/key_decoder.h"

std::vector<int> KeysOfBytes(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes, 0);
  std::vector<int> keys;
  // Read once every timeout has passed, so that what is pending is settled.
  const int64_t settled = KeyDecoder::kSequenceTimeoutMs;
  for (int key = decoder.Next(settled); key != kNoKey; key = decoder.Next(settled))
    keys.push_back(key);
  return keys;
}

void AddTypedBytes(HeadlessBackend& backend, std::string_view bytes) {
  for (int key : KeysOfBytes(bytes)) backend.AddKeys({key});
}
