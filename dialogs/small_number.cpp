#include "dialogs/small_number.h"

#include "dialogs/prompt.h"

namespace {
constexpr Colours kSmallNumberField{14, 1};
}

int16_t ReadSmallNumber(int column, int row) {
  // The refusal always stands on row 24, wherever the field is.
  return AskNumberUntilAccepted(Prompt{}, EntryField{column, row, 2, kSmallNumberField},
                                Refusal{kMessageColumn, kPanelMessageRow,
                                        "Inappropriate Value.  Hit any key and enter again."},
                                0, 10);
}
