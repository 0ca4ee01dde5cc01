#pragma once
// Sets an environment variable (or takes it away) for as long as the guard lives, then
// puts back what the run had, so a test's print tools never reach past its own scheduler
// into the next test.

#include <cstdlib>
#include <optional>
#include <string>

class ScopedVariable {
 public:
  ScopedVariable(std::string name, const char* value) : name_(std::move(name)) {
    if (const char* before = std::getenv(name_.c_str())) saved_ = before;
    value ? setenv(name_.c_str(), value, 1) : unsetenv(name_.c_str());
  }
  ~ScopedVariable() {
    saved_ ? setenv(name_.c_str(), saved_->c_str(), 1) : unsetenv(name_.c_str());
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> saved_;
};
