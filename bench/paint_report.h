#pragma once
// How a program timed by the benchmark tells when its first full paint is on
// the terminal: the monotonic clock in nanoseconds, as text on descriptor 3.

#include <time.h>
#include <unistd.h>

#include <string>

constexpr int kPaintReportFd = 3;

inline void ReportPaintDone() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const std::string text =
      std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) + "\n";
  [[maybe_unused]] const ssize_t written = write(kPaintReportFd, text.data(), text.size());
}
