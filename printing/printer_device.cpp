#include "printing/printer_device.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "store/file_ops.h"

namespace {

constexpr const char* kPrinterFile = "LPT1.TXT";

// Only a plain file in the pool's folder is a printer: a symbolic link would send the
// report wherever it points (or create its target outside the folder), and a FIFO or
// a device could hold the program at open or at a write with no key able to end it.
int OpenForAppending(int create) {
  return OpenRegularFile(kPrinterFile, O_WRONLY | O_APPEND | create, Links::Refuse);
}

}  // namespace

FilePrinter::~FilePrinter() {
  if (file_ >= 0) close(file_);
}

uint8_t FilePrinter::Status() {
  // Asking must not leave an empty file behind when no report follows.
  const int file = OpenForAppending(0);
  if (file >= 0) {
    close(file);
    return kPrinterReady;
  }
  const bool creatable = errno == ENOENT && access(".", W_OK | X_OK) == 0;
  return creatable ? kPrinterReady : kPrinterFault;
}

bool FilePrinter::Write(std::string_view bytes) {
  if (file_ < 0) file_ = OpenForAppending(O_CREAT);
  if (file_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t put = write(file_, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(put));
  }
  return true;
}

bool FilePrinter::FinishReport() {
  if (file_ < 0) return true;
  const bool closed = close(file_) == 0;
  file_ = -1;
  return closed;
}
