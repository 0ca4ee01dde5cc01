#pragma once
// A prompt whose entry field is asked again until its entry is accepted: every typed
// entry in the program follows this one pattern, so the questions are rows of tables.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/palette.h"

struct Prompt {
  int column = 0;
  int row = 0;
  Colours colours{};
  std::string_view text;  // empty: the caller has written the prompt itself
};

// An entry field inside an operation's panel: yellow on blue.
inline constexpr Colours kPanelEntryColours{14, 1};

struct EntryField {
  int column;
  int row;
  int width;
  Colours colours;
};

// What an entry left with Esc or not accepted shows, in the message colours; the
// message waits for a key and gives back the cells it covered.
struct Refusal {
  int column;
  int row;
  std::string_view text;
};

// Writes the prompt, hands an empty text to the field and returns the typed text once
// the field was left with Enter and accept says yes; otherwise shows the refusal and
// asks again, prompt and empty field drawn anew.
std::string AskUntilAccepted(const Prompt& prompt, const EntryField& field, const Refusal& refusal,
                             const std::function<bool(std::string_view)>& accept);

// The same for a number from lowest to highest; an empty field and text that is not a
// whole number read as 0.
int16_t AskNumberUntilAccepted(const Prompt& prompt, const EntryField& field,
                               const Refusal& refusal, int lowest, int highest);
