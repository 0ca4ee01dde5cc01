#pragma once
// The shell every companion command runs in, so that each command is its table and its
// run function: the command line read (cli/command_line.h), --help and --version
// written, a refusal said in one line, the pool's directory entered, and at the end the
// check that standard output took everything. A new command writes
//   int main(int argc, char** argv) { return RunCommand(kItsCommand, argc, argv); }

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/complaint.h"

// The exit statuses every command shares; a command's own list says what else each
// covers.
enum CommandStatus {
  kCommandDone = 0,
  kCommandFailed = 1,   // a directory that cannot be entered, output that cannot be written
  kCommandRefused = 2,  // a bad command line
};

// What the complaint at the end says when standard output did not take everything.
inline constexpr std::string_view kOutputUnwritten = "standard output could not be written";

template <typename Request>
struct Command {
  std::string_view name;   // the program's: it starts every complaint
  std::string_view usage;  // what --help writes
  const CommandGrammar<Request>& grammar;
  // Carries out the request in the pool's directory: the exit status.
  int (*run)(const Request& request);
  // What the complaint says when standard output did not take all the run wrote
  // ("the standings could not be written").
  std::string_view unwritten;
};

// What --version writes for the command: its name and the program's version.
std::string VersionText(std::string_view command);

// The end of a run that wrote to standard output: status when everything written was
// taken, otherwise the complaint unwritten with the reason, and kCommandFailed.
int CheckedOutput(int status, std::string_view unwritten);

// Writes a text that ends the run (the usage, the version) and checks that it was taken.
int SayAndEnd(std::string_view text);

// The refusal of a command line, one line that says where the usage is.
int RefuseCommandLine(std::string_view command, std::string_view problem);

// run carried out in the directory, which is entered first.
int RunInDirectory(const std::string& directory, const std::function<int()>& run,
                   std::string_view unwritten);

template <typename Request>
int RunCommand(const Command<Request>& command, int argc, char** argv) {
  NameTheCommand(command.name);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLine<Request> line = ReadCommandLine(command.grammar, arguments);
  switch (line.action) {
    case CommandAction::Help:
      return SayAndEnd(command.usage);
    case CommandAction::Version:
      return SayAndEnd(VersionText(command.name));
    case CommandAction::Refuse:
      return RefuseCommandLine(command.name, line.problem);
    case CommandAction::Run:
      break;
  }
  return RunInDirectory(
      line.directory, [&] { return command.run(line.request); }, command.unwritten);
}
