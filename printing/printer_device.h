#pragma once
// What the printed reports are sent to, behind one small interface: the text file
// beside the pool files, the system's print spooler, or a test's own device.
//
// A device answers with a status byte laid out like a parallel printer's: the program
// prints only on exactly kPrinterReady, so every other byte, whatever its bits, means
// "not now".

#include <cstdint>
#include <string_view>

// Selected and not busy, with no error, paper-out, acknowledge or time-out bit.
constexpr uint8_t kPrinterReady = 0x90;
// Selected and not busy, but with the error bit set: what a device that cannot take a
// report now answers.
constexpr uint8_t kPrinterFault = 0x98;

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;

  virtual uint8_t Status() = 0;
  // Brings the printer back to its starting state.
  virtual void Reset() = 0;
  // A report begins; the title names it where the device keeps reports apart.
  virtual void BeginReport(std::string_view title) = 0;
  // Takes the bytes, in order after those before; false when the device refused them.
  virtual bool Write(std::string_view bytes) = 0;
  // The report has ended, also when a write was refused and the rest not sent; false
  // when the device could not complete it.
  virtual bool FinishReport() = 0;
};

// The file LPT1.TXT in the current directory: reports are appended to it and each
// write goes to the file at once, so they follow one another as on paper. It is ready
// while the file is a regular file that can be opened for appending (or can be created,
// when nothing of that name is there); a symbolic link, a FIFO, a device or a folder of
// that name is never ready, and no open or write of it waits.
class FilePrinter : public PrinterDevice {
 public:
  FilePrinter() = default;
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  uint8_t Status() override;
  void Reset() override {}
  void BeginReport(std::string_view) override {}
  bool Write(std::string_view bytes) override;
  bool FinishReport() override;

 private:
  int file_ = -1;  // open from a report's first write to its end
};
