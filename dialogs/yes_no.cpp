#include "dialogs/yes_no.h"

#include "ui/screen.h"

bool ReadYesNo() {
  int key = GetKey();
  // The terminal reports every cell the pointer crosses: a nudge of the mouse must
  // not answer a question that cannot be asked again.
  while (IsMouseMotion(key)) key = GetKey();
  return key == 'Y' || key == 'y';
}
