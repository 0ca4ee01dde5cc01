#include "dialogs/yes_no.h"

#include "ui/screen.h"

bool ReadYesNo() {
  const int key = GetKey();
  return key == 'Y' || key == 'y';
}
