#pragma once
// The command line of a companion command, read from its table of options. Every command
// takes the same frame: -C DIRECTORY (the pool's directory), --help, --version and "--"
// that ends the options; an option may be given as "--team N" or "--team=N" and stand
// anywhere before "--"; --help and --version win over everything after them, not over a
// refusal before them.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class CommandAction { Run, Help, Version, Refuse };

// What the words that are not options are.
enum class CommandWords {
  Operands,   // the command's own: a verb and what it works on
  Directory,  // the one word is the pool's directory, as -C gives it
};

struct OptionSpelling {
  std::string_view name;  // "--format"
  bool takesValue;
};

// The frame of a command line read, before the command's own words are looked at.
struct ArgumentsRead {
  CommandAction action = CommandAction::Run;
  std::string directory = ".";
  std::vector<std::string> words;
  std::string problem;  // what is wrong with a refused command line
};

// Reads the arguments after the program's name. take(row, value) is called for each
// option of the table given, in order (value empty for one that takes none) and answers
// a refusal, or an empty text when the option is taken.
ArgumentsRead ReadArguments(std::span<const std::string_view> arguments,
                            std::span<const OptionSpelling> options, CommandWords words,
                            const std::function<std::string(size_t, std::string_view)>& take);

// A row of a command's table: an option and what it sets in the command's request. take
// answers a refusal ("'pdf' is not a value of --format"), or an empty text.
template <typename Request>
struct CommandOption {
  OptionSpelling spelling;
  std::string (*take)(Request& request, std::string_view value);
};

template <typename Request>
struct CommandLine {
  CommandAction action = CommandAction::Run;
  std::string directory = ".";
  Request request;
  std::string problem;
};

// What a command line of one command may hold beside the frame: its options; what its
// other words are; and finish, which has those words (none for CommandWords::Directory)
// and the request as every option left it, to check what goes together. finish answers a
// refusal, or an empty text.
template <typename Request>
struct CommandGrammar {
  std::span<const CommandOption<Request>> options;
  CommandWords words;
  std::string (*finish)(Request& request, const std::vector<std::string>& words);
};

template <typename Request>
CommandLine<Request> ReadCommandLine(const CommandGrammar<Request>& grammar,
                                     std::span<const std::string_view> arguments) {
  CommandLine<Request> line;
  std::vector<OptionSpelling> spellings;
  for (const CommandOption<Request>& option : grammar.options) spellings.push_back(option.spelling);
  ArgumentsRead read =
      ReadArguments(arguments, spellings, grammar.words, [&](size_t row, std::string_view value) {
        return grammar.options[row].take(line.request, value);
      });
  if (read.action == CommandAction::Run) read.problem = grammar.finish(line.request, read.words);
  if (!read.problem.empty()) return {CommandAction::Refuse, {}, {}, std::move(read.problem)};
  line.action = read.action;
  line.directory = std::move(read.directory);
  return line;
}
