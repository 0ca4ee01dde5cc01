#pragma once
// The command line of pucktally-standings: what to write, from which directory.

#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class OutputFormat { Text, Csv, Html };

// The one report asked for; Every when none was named.
enum class StandingsReport { Every, Leaders, Scorers, People };

struct StandingsRequest {
  OutputFormat format = OutputFormat::Text;
  StandingsReport report = StandingsReport::Every;
  std::optional<std::string> person;  // as typed; text only
  std::string directory = ".";
  std::optional<std::string> since;  // a generation's name or number; html and csv only
};

struct CommandLine {
  enum class Action { Write, Help, Version, Refuse };
  Action action = Action::Write;
  StandingsRequest request;
  std::string problem;  // what is wrong with a refused command line
};

// The arguments after the program's name. --help and --version win over everything
// after them; options may be given as "--format csv" or "--format=csv", and "--" ends
// the options.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// What --help writes.
extern const std::string_view kUsageText;
// What --version writes.
extern const std::string_view kVersionText;
