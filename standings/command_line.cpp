#include "standings/command_line.h"

#include <array>
#include <utility>

const std::string_view kUsageText = R"(Usage: pucktally-standings [OPTION]... [DIRECTORY]
Write the standings of the hockey pool saved in DIRECTORY (the current directory by
default, or the one -C gives) to standard output. Nothing in DIRECTORY is changed.

  --format text    the printed reports, byte for byte as the printer gets them
                   (the default): the pool leaders and the top scorers
  --format csv     one table in CSV (RFC 4180), in UTF-8; needs --report
  --format html    one web page with the leaders, the top scorers and every
                   person's picks, in UTF-8
  --report leaders|scorers|people
                   the one report to write, in text or CSV; in text, people is
                   every person's printed statistics
  --person NAME    in text, add the printed statistics of the person NAME (the
                   name matched as pucktally takes it typed, or as the page
                   shows it); with --report people, that person's alone
  --since GENERATION
                   each person's movement since that generation of the season's
                   history (its name or number, as pucktally-history lists them):
                   on the page instead of since the standings before the latest
                   update, and in CSV of --report leaders as the added columns
                   Change and Gained
  -C DIRECTORY     the pool's directory, as for pucktally-history
  --help           show this help and exit
  --version        show the version and exit

Exit status: 0 when the standings are written, 1 when there is no usable pool (or
the standings cannot be written), 2 for a bad command line, a person not found or an unknown generation.
)";

const std::string_view kVersionText = "pucktally-standings (Pucktally) 2.0\n";

namespace {

constexpr std::array<std::pair<std::string_view, OutputFormat>, 3> kFormats = {{
    {"text", OutputFormat::Text},
    {"csv", OutputFormat::Csv},
    {"html", OutputFormat::Html},
}};
constexpr std::array<std::pair<std::string_view, StandingsReport>, 3> kReports = {{
    {"leaders", StandingsReport::Leaders},
    {"scorers", StandingsReport::Scorers},
    {"people", StandingsReport::People},
}};

template <typename Value, size_t N>
bool Choose(const std::array<std::pair<std::string_view, Value>, N>& choices, std::string_view word,
            Value& chosen) {
  for (const auto& [name, value] : choices)
    if (name == word) {
      chosen = value;
      return true;
    }
  return false;
}

CommandLine Refused(std::string problem) {
  return CommandLine{CommandLine::Action::Refuse, {}, std::move(problem)};
}

// The combinations that make no sense, once every argument is read.
CommandLine Checked(const StandingsRequest& request) {
  if (request.format == OutputFormat::Csv && request.report == StandingsReport::Every)
    return Refused("--format csv needs --report leaders, scorers or people");
  if (request.format == OutputFormat::Html && request.report != StandingsReport::Every)
    return Refused("--format html writes every report; --report is for text and csv");
  if (request.format != OutputFormat::Text && request.person)
    return Refused("--person is for --format text");
  if (request.since && request.format == OutputFormat::Text)
    return Refused("--since is for --format html and csv; the text keeps the printed reports");
  if (request.since && request.format == OutputFormat::Csv &&
      request.report != StandingsReport::Leaders)
    return Refused("--since adds its columns to --report leaders");
  return CommandLine{CommandLine::Action::Write, request, ""};
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  StandingsRequest request;
  bool directoryGiven = false;
  bool optionsEnded = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    if (optionsEnded || !argument.starts_with("-") || argument == "-") {
      if (directoryGiven) return Refused("one directory only: '" + std::string(argument) + "'");
      request.directory = argument;
      directoryGiven = true;
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "--help") return CommandLine{CommandLine::Action::Help, {}, ""};
    if (argument == "--version") return CommandLine{CommandLine::Action::Version, {}, ""};
    std::string_view option = argument;
    std::optional<std::string_view> value;
    if (argument.starts_with("-C") && argument.size() > 2) {
      option = "-C";
      value = argument.substr(2);
    } else if (const size_t equals = argument.find('='); equals != std::string_view::npos) {
      option = argument.substr(0, equals);
      value = argument.substr(equals + 1);
    }
    if (option != "--format" && option != "--report" && option != "--person" &&
        option != "--since" && option != "-C")
      return Refused("unknown option '" + std::string(argument) + "'");
    if (!value) {
      if (i + 1 == arguments.size())
        return Refused("option '" + std::string(option) + "' needs a value");
      value = arguments[++i];
    }
    if (option == "--person") {
      request.person = std::string(*value);
    } else if (option == "--since") {
      request.since = std::string(*value);
    } else if (option == "-C") {
      if (directoryGiven) return Refused("one directory only: '" + std::string(*value) + "'");
      request.directory = *value;
      directoryGiven = true;
    } else if (option == "--format" ? !Choose(kFormats, *value, request.format)
                                    : !Choose(kReports, *value, request.report)) {
      return Refused("'" + std::string(*value) + "' is not a value of " + std::string(option));
    }
  }
  return Checked(request);
}
