#include "cli/command_shell.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/standard_output.h"
#include "pool/program_version.h"

std::string VersionText(std::string_view command) {
  // "Version 2.0" on the screens; the number alone here.
  const std::string_view number = kProgramVersion.substr(kProgramVersion.rfind(' ') + 1);
  return std::string(command) + " (Pucktally) " + std::string(number) + "\n";
}

// Standard output is known to have taken what was written only once it is flushed: a full
// disk or a closed output shows there, and a script must not take the run for done. What
// the run changed stays changed; only what was said of it is lost.
int CheckedOutput(int status, std::string_view unwritten) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  return Complain(unwritten, std::strerror(errno), kCommandFailed);
}

int SayAndEnd(std::string_view text) {
  Say(text);
  return CheckedOutput(kCommandDone, kOutputUnwritten);
}

int RefuseCommandLine(std::string_view command, std::string_view problem) {
  return Complain(std::string(problem) + " (see " + std::string(command) + " --help)",
                  kCommandRefused);
}

int RunInDirectory(const std::string& directory, const std::function<int()>& run,
                   std::string_view unwritten) {
  if (chdir(directory.c_str()) != 0)
    return Complain(directory, std::strerror(errno), kCommandFailed);
  return CheckedOutput(run(), unwritten);
}
