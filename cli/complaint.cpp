/*
 * Builds each complaint as one string and writes it to standard error in a single call. It starts
 * with the name NameTheCommand left in a shared view, which is empty until then.
 */
#include "cli/complaint.h"

#include <cstdio>

#include "text/safe_text.h"

namespace {

// The command's own constant, which lasts as long as the run.
std::string_view theCommandName;

}  // namespace

std::string ComplaintLine(std::string_view command, std::string_view text) {
  // The line feed is added after SafeText has dealt with the text.
  return std::string(command) + ": " + SafeText(text) + "\n";
}

void NameTheCommand(std::string_view command) { theCommandName = command; }

int Complain(std::string_view text, int status) {
  const std::string line = ComplaintLine(theCommandName, text);
  std::fwrite(line.data(), 1, line.size(), stderr);
  return status;
}

int Complain(std::string_view text, std::string_view reason, int status) {
  return Complain(std::string(text) + ": " + std::string(reason), status);
}
