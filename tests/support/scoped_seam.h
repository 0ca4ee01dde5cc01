#pragma once
// Installs a test's own implementation of a seam for as long as the guard lives, then
// puts back whatever was in place before, so no test leaves its seam to the next.

#include "printing/printer_stream.h"
#include "store/file_ops.h"
#include "ui/display_backend.h"

template <typename Seam, Seam& (*Current)(), void (*Use)(Seam&)>
class ScopedSeam {
 public:
  explicit ScopedSeam(Seam& replacement) : previous_(Current()) { Use(replacement); }
  ~ScopedSeam() { Use(previous_); }
  ScopedSeam(const ScopedSeam&) = delete;
  ScopedSeam& operator=(const ScopedSeam&) = delete;

 private:
  Seam& previous_;
};

using ScopedBackend = ScopedSeam<DisplayBackend, Backend, UseBackend>;
using ScopedFileOps = ScopedSeam<FileOps, TheFileOps, UseFileOps>;
using ScopedPrinterDevice = ScopedSeam<PrinterDevice, ThePrinterDevice, UsePrinterDevice>;
