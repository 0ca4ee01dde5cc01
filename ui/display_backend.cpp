#include "ui/display_backend.h"

#include "ui/headless_backend.h"

namespace {
DisplayBackend* installed = nullptr;
}

void UseBackend(DisplayBackend& backend) { installed = &backend; }

DisplayBackend& Backend() {
  // Until a backend is installed, drawing goes to a silent in-memory screen.
  static HeadlessBackend fallback;
  return installed ? *installed : fallback;
}
