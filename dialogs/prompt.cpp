/*
 * Repeats a one-field question until the answer passes the caller's test, showing the refusal
 * after each miss; the number version adds a range test and a conversion.
 */
#include "dialogs/prompt.h"

#include "ui/screen.h"

std::string AskUntilAccepted(const Prompt& prompt, const EntryField& field, const Refusal& refusal,
                             const std::function<bool(std::string_view)>& accept) {
  for (;;) {
    if (!prompt.text.empty()) WriteAt(prompt.column, prompt.row, prompt.colours, prompt.text);
    std::string typed;
    bool escaped = false;
    ReadField(field.column, field.row, field.width, field.colours.fg, field.colours.bg, typed,
              escaped);
    // Esc is refused before accept sees the text.
    if (!escaped && accept(typed)) return typed;
    ShowMessageAndWait(refusal.column, refusal.row, kMessageColours, refusal.text);
  }
}

int16_t AskNumberUntilAccepted(const Prompt& prompt, const EntryField& field,
                               const Refusal& refusal, int lowest, int highest) {
  const auto inRange = [&](std::string_view typed) {
    const int value = TextToInt(typed);
    return value >= lowest && value <= highest;
  };
  // The cast keeps the value only while lowest and highest themselves fit in int16_t.
  return static_cast<int16_t>(TextToInt(AskUntilAccepted(prompt, field, refusal, inRange)));
}
