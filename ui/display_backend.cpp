#include "ui/display_backend.h"

#include "ui/headless_backend.h"

namespace {

DisplayBackend* installed = nullptr;

// Until a backend is installed, drawing goes to a silent in-memory screen.
HeadlessBackend& Fallback() {
  static HeadlessBackend fallback;
  return fallback;
}

}  // namespace

void UseBackend(DisplayBackend& backend) { installed = &backend; }

DisplayBackend& Backend() { return installed ? *installed : Fallback(); }

void UseDefaultBackend() {
  Fallback() = HeadlessBackend{};
  installed = nullptr;
}
