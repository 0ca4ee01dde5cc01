/*
 * Reads a command line in one pass from left to right into an ArgumentsRead. An argument is a
 * plain word, the end of the options, a call for help or the version, or an option looked up in
 * the caller's table and handed to take by its row. The first problem ends the pass and drops the
 * words read so far, but what take has already set stays set.
 */
#include "cli/command_line.h"

#include <optional>
#include <utility>

namespace {

constexpr OptionSpelling kDirectoryOption{"-C", true};

// The pointer leads into the caller's own table, so that ReadArguments can work out the row from
// it.
const OptionSpelling* Find(std::span<const OptionSpelling> options, std::string_view name) {
  for (const OptionSpelling& option : options)
    if (option.name == name) return &option;
  return nullptr;
}

ArgumentsRead Refused(std::string problem) {
  return ArgumentsRead{CommandAction::Refuse, {}, {}, std::move(problem)};
}

// One pool's directory, by -C or by the word that names it.
std::string GiveDirectory(ArgumentsRead& read, bool& given, std::string_view directory) {
  // The word and -C share one flag, so naming the same directory twice is refused too.
  if (given) return "one directory only: '" + std::string(directory) + "'";
  read.directory = directory;
  given = true;
  return {};
}

}  // namespace

ArgumentsRead ReadArguments(std::span<const std::string_view> arguments,
                            std::span<const OptionSpelling> options, CommandWords words,
                            const std::function<std::string(size_t, std::string_view)>& take) {
  ArgumentsRead read;
  bool directoryGiven = false;
  bool optionsEnded = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A lone "-" is a word, and after "--" so is everything, even "-C".
    if (optionsEnded || !argument.starts_with("-") || argument == "-") {
      if (words == CommandWords::Operands) {
        read.words.emplace_back(argument);
      } else if (std::string problem = GiveDirectory(read, directoryGiven, argument);
                 !problem.empty()) {
        return Refused(std::move(problem));
      }
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "--help") return ArgumentsRead{CommandAction::Help, {}, {}, {}};
    if (argument == "--version") return ArgumentsRead{CommandAction::Version, {}, {}, {}};
    std::string_view name = argument;
    std::optional<std::string_view> value;
    // Tested before the search for '=', so that "-Ca=b" gives the directory "a=b".
    if (argument.starts_with(kDirectoryOption.name) && argument.size() > 2) {
      name = kDirectoryOption.name;
      value = argument.substr(2);
    } else if (const size_t equals = argument.find('='); equals != std::string_view::npos) {
      name = argument.substr(0, equals);
      value = argument.substr(equals + 1);
    }
    // -C is every command's; the table's rows are the command's own.
    const bool isDirectory = name == kDirectoryOption.name;
    const OptionSpelling* spelling = isDirectory ? &kDirectoryOption : Find(options, name);
    // An option that takes no value is known only as it is spelled.
    if (spelling == nullptr || (!spelling->takesValue && value))
      return Refused("unknown option '" + std::string(argument) + "'");
    // "--team=" has a value, though an empty one, and does not use up the next argument.
    if (spelling->takesValue && !value) {
      if (i + 1 == arguments.size())
        return Refused("option '" + std::string(name) + "' needs a value");
      // Taken whatever it looks like: "--team --help" gives the value "--help".
      value = arguments[++i];
    }
    std::string problem =
        isDirectory ? GiveDirectory(read, directoryGiven, *value)
                    : take(static_cast<size_t>(spelling - options.data()), value.value_or(""));
    if (!problem.empty()) return Refused(std::move(problem));
  }
  return read;
}
