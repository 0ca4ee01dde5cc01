/*
 * Opens a pseudo-terminal pair and collects, on a thread of its own, what is written to the
 * terminal side. The test thread and the reader share output_ under mutex_; TakeOutput writes a
 * marker behind the output and sleeps on arrived_ until the reader has stored it.
 */
#include "tests/ui/pty_terminal.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written <= 0) throw std::runtime_error("cannot write to the pseudo-terminal");
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

PtyTerminal::PtyTerminal(int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  if (openpty(&controller_, &terminal_, nullptr, nullptr, &size) != 0)
    throw std::runtime_error("cannot open a pseudo-terminal");
  // Started last, when both descriptors are valid and nothing after it in the constructor can
  // throw.
  reader_ = std::thread([this] { ReadLoop(); });
}

PtyTerminal::~PtyTerminal() {
  // The reader must be joined before the descriptors close, as it still polls one of them; its 20
  // ms timeout lets it notice the flag without any output.
  stopping_ = true;
  reader_.join();
  close(terminal_);
  close(controller_);
}

void PtyTerminal::ReadLoop() {
  while (!stopping_) {
    pollfd readable{controller_, POLLIN, 0};
    if (poll(&readable, 1, 20) <= 0) continue;
    char bytes[4096];
    const ssize_t count = read(controller_, bytes, sizeof bytes);
    if (count <= 0) continue;
    std::lock_guard lock(mutex_);
    output_.append(bytes, static_cast<size_t>(count));
    arrived_.notify_all();
  }
}

void PtyTerminal::Type(std::string_view bytes) { WriteAll(controller_, bytes); }

void PtyTerminal::WaitUntilTypedArrives() {
  pollfd readable{terminal_, POLLIN, 0};
  if (poll(&readable, 1, 10000) != 1)  // a guard against hanging, not a measure of speed
    throw std::runtime_error("the typed bytes never arrived");
}

void PtyTerminal::Resize(int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  // The size changes before the signal, so a handler that asks for it gets the new one.
  ioctl(controller_, TIOCSWINSZ, &size);
  raise(SIGWINCH);
}

std::string PtyTerminal::TakeOutput() {
  WriteAll(terminal_, kEndOfOutput);
  std::unique_lock lock(mutex_);
  // A guard against hanging, not a measure of speed.
  const bool complete = arrived_.wait_for(lock, std::chrono::seconds(10), [this] {
    // Searches the whole buffer each time, because the marker may arrive in pieces.
    return output_.find(kEndOfOutput) != std::string::npos;
  });
  if (!complete) throw std::runtime_error("the pseudo-terminal's output never arrived");
  const size_t end = output_.find(kEndOfOutput);
  std::string taken = output_.substr(0, end);
  output_.erase(0, end + kEndOfOutput.size());
  return taken;
}
