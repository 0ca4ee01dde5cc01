/*
 * Swaps back the default backend and real file operations, then clears printer and run state.
 */
#include "tests/support/run_reset.h"

#include "app/run_state.h"
#include "printing/printer_stream.h"
#include "store/file_ops.h"
#include "ui/display_backend.h"

void ResetRun() {
  UseDefaultBackend();
  UseFileOps(RealFileOps());
  ForgetPrinter();
  ResetRunState();
}
