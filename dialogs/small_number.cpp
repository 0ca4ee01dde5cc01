/*
 * Reads a value from 0 to 10 through the shared asking loop, with an empty prompt because the
 * caller has written one.
 */
#include "dialogs/small_number.h"

int16_t ReadSmallNumber(int column, int row) {
  return AskNumberUntilAccepted(Prompt{}, EntryField{column, row, 2, kPanelEntryColours},
                                kInappropriateValue, 0, 10);
}
